/*
 * Owns the long-lived managers and keeps them across scenes. `awake` creates them all, then
 * initialises them; `update` then drives statistics, music and delayed actions each frame. It also
 * holds the one background scene load: `LoadSceneAsync` starts it, `EnterSceneAsync` lets it take
 * over, and its end clears the slot for the next. `shutDown` flushes the statistics and takes down
 * the ads.
 */
#include "core/root_game_manager.h"

#include "ads/ad_manager.h"
#include "ads/device_country_detector.h"
#include "core/audio/music_player.h"
#include "core/audio/sound_manager.h"
#include "core/game_data.h"
#include "core/level_manager.h"
#include "core/logger.h"
#include "core/main_thread.h"
#include "core/progress/data_manager.h"
#include "core/progress/item_manager.h"
#include "core/startup_diagnostics.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"

namespace {

constexpr const char* kLogCategory = "RootGameManager";

const engine::RunState kRunState{RootGameManager::FixedDeltaTime};

} // namespace

void RootGameManager::describe(engine::Type<RootGameManager>& type) {
    type.field("gameData", &RootGameManager::gameData)
        .field("audioSource", &RootGameManager::audioSource)
        .field("_soundAS", &RootGameManager::_soundAS);
}

RootGameManager::RootGameManager() = default;
RootGameManager::~RootGameManager() = default;

const std::vector<const MusicData*>& RootGameManager::MusicData() const {
    return gameData->musicData;
}

// Null before `createManagers` has run and again after `shutDown`, so callers must check.
IAdProvider* RootGameManager::AdProvider() const {
    return adManager ? adManager->Provider() : nullptr;
}

UmpManager* RootGameManager::UmpManager() const {
    return adManager ? adManager->UmpManager() : nullptr;
}

bool RootGameManager::IsUmpInitReady() const {
    return adManager && adManager->IsUmpInitialized();
}

void RootGameManager::validate() const {
    if (!gameData) throw std::runtime_error("the root needs its gameData");
}

void RootGameManager::awake() {
    // Without its data, whose fault has been logged, the game goes on as it does with no root.
    if (_instance || !gameData) return object().destroy();

    const auto phase = StartupDiagnostics::Scope("rootGameManager.awake");
    _instance = this;
    object().keepAcrossScenes();
    MainThread::RegisterMainThread();
    createManagers();
    initManagers();
    // Kept as the normal step that `restoreTime` puts back, so it has to be read before play
    // alters the clock.
    FixedDeltaTime = engine::clock().step();
    DeviceCountryDetector::StartBackgroundIpDetection();
}

void RootGameManager::createManagers() {
    const auto phase = StartupDiagnostics::Scope("rootGameManager.createManagers");
    adManager = std::make_unique<AdManager>();
    itemManager = std::make_unique<ItemManager>();
    musicPlayer = std::make_unique<MusicPlayer>();
    soundManager = std::make_unique<SoundManager>();
}

// Expects `createManagers` to have run. All the managers exist by then, so none is initialised
// while another is still to be made.
void RootGameManager::initManagers() {
    const auto phase = StartupDiagnostics::Scope("rootGameManager.initManagers");
    {
        const auto adPhase = StartupDiagnostics::Scope("ad.pick_provider");
        adManager->Init();
        adSystemReady = true;
    }
    DataManager::Init();
    itemManager->Init(gameData->skins);
    musicPlayer->Init(audioSource, MusicData());
    soundManager->Init(gameData->soundData, _soundAS);
    engine::ui::interface().buttonClicked.add(*this, [this] { soundManager->uiSound("clickSound"); });
}

void RootGameManager::update() {
    DataManager::Update();
    if (musicPlayer) musicPlayer->Update();
    runDueActions();
}

// With 0.5 seconds to wait and frames of 0.2, an action runs in the third frame. Actions may call
// `InvokeAfter` while this loop runs, because new entries go to `_pendingActions` and can't
// invalidate it. Those that ran are erased afterwards by the same test.
void RootGameManager::runDueActions() {
    for (PendingAction& pending : _actions) {
        pending.TimeRemain -= engine::deltaTime();
        if (pending.TimeRemain <= 0) engine::log::guarded(pending.Action);
    }
    std::erase_if(_actions, [](const PendingAction& pending) { return pending.TimeRemain <= 0; });
}

void RootGameManager::lateUpdate() {
    // New actions join the list only here, so their countdown starts with the next `update`. Even
    // a delay of 0 therefore waits until then.
    std::ranges::move(std::exchange(_pendingActions, {}), std::back_inserter(_actions));
}

// With no root to count the time, the action runs at once and the delay is ignored.
void RootGameManager::InvokeAfter(std::function<void()> action, float seconds) {
    if (_instance)
        _instance->_pendingActions.push_back({std::move(action), seconds});
    else
        action();
}

void RootGameManager::InvokeAfter(const engine::Tracked& owner, std::function<void()> action, float seconds) {
    // The owner is looked at when the time is up, not when the action is queued. If its reference
    // is empty by then, nothing happens.
    const auto whileOwned = [alive = engine::Ref<const engine::Tracked>(&owner), action = std::move(action)] {
        if (alive) action();
    };
    InvokeAfter(whileOwned, seconds);
}

void RootGameManager::restoreTime() {
    engine::clock().setTimeScale(1);
    engine::clock().setStep(FixedDeltaTime);
}

void RootGameManager::LoadSceneAsync(const std::string& name) {
    // The first request wins. While "level1-2" is held, asking for it again or for "level1-3"
    // changes nothing, until `ResetSceneAsync` empties the slot.
    if (name == asyncSceneName) return Logger::LogErrorFormat(kLogCategory, "Load scene double time: {0}", name);
    if (asyncLoad) {
        return Logger::LogErrorFormat(kLogCategory,
                                      "Already loaded scene {0} and didn't enter, but still load a new scene {1}",
                                      asyncSceneName, name);
    }
    asyncSceneName = name;
    asyncLoad = engine::scenes().loadInBackground(name);
    // A direct scene change ends the load too, so a level that was left can't be entered later by mistake.
    asyncLoad->ended.add(*this, [this] { ResetSceneAsync(); });
}

bool RootGameManager::EnterSceneAsync() {
    if (!asyncLoad) {
        Logger::LogErrorFormat(kLogCategory, "No async scene loaded: {0}", asyncSceneName);
        return false;
    }
    // The chapter and crash key are set before activation is allowed, so they are in place for the
    // new scene. The slot isn't cleared here; the load's `ended` handler does that.
    LevelManager::PreChangeScene(asyncSceneName);
    asyncLoad->allowActivation();
    return true;
}

void RootGameManager::ResetSceneAsync() {
    asyncSceneName.clear();
    asyncLoad = nullptr;
}

void RootGameManager::shutDown() {
    // A duplicate root that was turned away in `awake` must not flush or close anything, and the
    // exchange makes a repeated call do nothing.
    if (_instance != this || std::exchange(_gameQuited, true)) return;
    DataManager::OnApplicationQuit();
    if (adManager) adManager->Deinit();
    adManager.reset();
}
