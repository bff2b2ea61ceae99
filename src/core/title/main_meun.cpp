/*
 * Runs the title from its locked state to the next scene. When _loadingCallback is finished,
 * update starts one background load; from then on startGame responds, fades the cover and enters
 * the loaded scene.
 */
#include "core/title/main_meun.h"

#include "core/level_manager.h"
#include "core/progress/data_manager.h"
#include "core/root_game_manager.h"
#include "core/startup_diagnostics.h"
#include "engine/animation/animator.h"
#include "engine/base/device.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "services/crashlytics_reporter.h"

namespace {

constexpr int kFrameRate = 60;
constexpr float kFadeSeconds = 0.8f;

} // namespace

void mainMeun::describe(engine::Type<mainMeun>& type) {
    type.field("cover", &mainMeun::cover)
        .field("blockImage", &mainMeun::blockImage)
        .method("startGame", &mainMeun::startGame);
}

void mainMeun::validate() const {
    if (!cover || !blockImage) throw std::runtime_error("the title needs its cover and blockImage");
}

void mainMeun::awake() {
    // Has to be a named local: its destructor records the end of the phase when awake returns, and
    // a temporary would record it at once.
    const auto phase = StartupDiagnostics::Scope("mainMeun.awake");
    CrashlyticsReporter::SetCurrentSceneKey("mainMeun");
    RootGameManager::restoreTime();
    engine::device().targetFrameRate = engine::Device::kDefaultFrameRate;
    cover->object().setActive(false);
    blockImage->setActive(true);

    // This lock is for consent.
    _loadingCallback.SetLock();
    _loadingCallback.Start();
}

void mainMeun::update() {
    const auto root = RootGameManager::_instance;
    // Polled each frame until consent is ready; _umpInitialized limits this to one Unlock for the
    // one lock set in awake.
    if (!_umpInitialized && root && root->IsUmpInitReady()) {
        _umpInitialized = true;
        _loadingCallback.Unlock();
    }
    // The order matters: started may turn true only once the locks are open. Tested the other way
    // round, the first frame would use up the flag and no scene would load.
    if (_loadingCallback.IsFinished() && !std::exchange(started, true)) {
        root->LoadSceneAsync(LevelManager::CompletelyFirstPlay() ? LevelManager::getLevelName(1, 1)
                                                                 : LevelManager::kChapterSelectScene);
    }

    const engine::Input& input = engine::input();
    if (input.pressed(engine::Button::Jump) || input.pressed(engine::Button::Start)) startGame();
    if (input.pressed(engine::Button::Cancel)) engine::device().quit();
}

// Undoes the waiting state from awake: the default frame rate, the hidden cover and the block
// image.
void mainMeun::CompleteLoad() {
    engine::device().targetFrameRate = kFrameRate;
    cover->object().setActive(true);
    blockImage->setActive(false);
}

void mainMeun::startGame() {
    // A press before the load has begun leaves loading untouched, so a later one still works.
    // Further presses during the fade end here.
    if (!started || std::exchange(loading, true)) return;
    cover->play("fadeIn");
    run(ingame());
}

engine::Routine mainMeun::ingame() {
    // Entering the scene at once would cut the cover's fade short.
    co_await engine::seconds(kFadeSeconds);
    // Written only when the game is really started, so quitting at the title leaves the preference
    // as it was.
    if (LevelManager::FirstPlay()) engine::prefs().setInt(LevelManager::kFirstOpen, 1);
    DataManager::gameStarted = true;
    RootGameManager::_instance->EnterSceneAsync();
}
