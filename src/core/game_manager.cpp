/*
 * Runs one level: it steps the world on each update and fixed update while `gameRun` is set, and
 * takes the level down on a reset, a win or a quit. Each way out cleans up before the scene
 * changes, with `commonClean` for a retry and `fullClean` for leaving the level. A scene may be
 * loaded ahead, which `loadedLevelScene` records, and is then entered in place of an ordinary
 * load. Static counters such as `playTime` carry over a retry and are zeroed by a full clean.
 */
#include "core/game_manager.h"

#include "core/audio/music_player.h"
#include "core/game_data.h"
#include "core/level_manager.h"
#include "core/progress/data_manager.h"
#include "core/root_game_manager.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/input/input.h"
#include "services/crashlytics_reporter.h"
#include "story/story_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/blocks/block.h"
#include "world/cat/player_platformer_controller.h"
#include "world/goals/check_point.h"
#include "world/goals/item.h"
#include "world/goals/level_report.h"
#include "world/objects/moveable.h"
#include "world/platforms/standable.h"
#include "world/scenery/cloud_maker.h"
#include "world/switches/pressure_plate.h"
#include "world/water/simple_water.h"

namespace {

const engine::RunState kRunState{GameManager::firstPlay, GameManager::playTime, GameManager::adWatched,
                                 GameManager::positionOverride};

// The pointer to a member lets the same walk serve both `UpdateM` and `FixedUpdateM`. References
// that have become empty are skipped.
template <class T>
void stepOne(const engine::Ref<T>& updatable, void (IUpdatable::*step)()) {
    if (updatable && updatable->CanUpdate()) engine::log::guarded([&] { (*updatable.*step)(); });
}

template <class List>
void stepEach(const List& list, void (IUpdatable::*step)()) {
    for (const auto& updatable : list) stepOne(updatable, step);
}

// An object that cannot update at the moment keeps its mark.
template <class List>
void clearDirty(const List& mapObjects) {
    for (const auto& mapObject : mapObjects)
        if (mapObject && mapObject->CanUpdate()) mapObject->Dirty = false;
}

// Takes the action by value, so the coroutine owns it across the wait; a reference could dangle by
// the next frame.
engine::Routine afterOneFrame(std::function<void()> action) {
    co_await engine::nextFrame();
    action();
}

} // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::RegisterStandable(Standable& standable) {
    standables.emplace_back(&standable);
}

void GameManager::RegisterPressurePlate(PressurePlate& plate) {
    pressurePlates.emplace_back(&plate);
}

void GameManager::awake() {
    // The newest manager wins, and the object of an earlier one is destroyed.
    if (_instance) _instance->object().destroy();
    _instance = this;
    water = std::make_unique<SimpleWaterManager>();
    RootGameManager::restoreTime();
    LevelManager::PlayLevelMusic();
}

void GameManager::start() {
    if (const GameData* data = RootGameManager::GameData()) {
        chapterSetting = &data->GetChapterSetting(LevelManager::getChapter());
        advancedCheckpoint = chapterSetting->AdvancedCheckpoint();
        water->Init(*chapterSetting);
        if (const auto cat = PlayerPlatformerController::_instance) cat->Init(chapterSetting->CatSetting());
    }
    if (UIManager::_instance) UIManager::_instance->playGameLevelFull();
    if (MusicPlayer::_instance) MusicPlayer::_instance->smoothTargetVolume = 1;
    // Stepping depends on this flag, so it is set once the water and the cat have their settings.
    gameRun = true;
}

void GameManager::update() {
    // `NextLevel` only leaves a request, so a call in the middle of a step does not empty the
    // lists being walked. The exchange makes the request count once, and it comes before the
    // `gameRun` test so that a stopped level can still move on.
    if (std::exchange(pendingNextLevel, false)) {
        fullClean();
        RootGameManager::InvokeAfter(
            *this, [this] { enterNextLevel(); }, 0);
    }
    if (!gameRun) return;

    playTime += engine::deltaTime();
    const engine::Input& input = engine::input();
    if ((input.pressed(engine::Button::Cancel) || input.pressed(engine::Button::Start)) && UIManager::_instance)
        UIManager::_instance->backButtonInGame();
    stepWorld(&IUpdatable::UpdateM);
}

void GameManager::fixedUpdate() {
    if (!gameRun) return;
    stepWorld(&IUpdatable::FixedUpdateM);
    // Cleared after everything has stepped, so a mark set in this tick can still be read by
    // objects later in the walk.
    clearDirty(Block::BlockListCache());
    clearDirty(Moveable::MoveListCache());
}

void GameManager::stepWorld(void (IUpdatable::*step)()) {
    // The order below is fixed: water, cat, blocks, moveables, then the other updatables. Each can
    // see what those before it did in the same step.
    Block::CacheList();
    Moveable::CacheList();
    (*water.*step)();
    stepOne(PlayerPlatformerController::_instance, step);
    stepEach(Block::BlockListCache(), step);
    stepEach(Moveable::MoveListCache(), step);
    // Walks a copy, because a step that adds or removes an updatable would invalidate the
    // iterators of the list itself.
    stepEach(std::vector(updatables), step);
}

void GameManager::onApplicationPause(bool paused) {
    if (!paused && UIManager::_instance) UIManager::_instance->tryToOpenMeun();
}

void GameManager::LoadResetLevel() {
    // The flag keeps a second call from loading the scene again.
    if (loadedLevelScene || !RootGameManager::_instance) return;
    LevelManager::ReloadCurrentLevel(true);
    loadedLevelScene = true;
}

void GameManager::resetLevel() {
    CheckPoint::ResetLevel();
    commonClean();
    firstPlay = false;
    RootGameManager::InvokeAfter(
        *this, [this] { enterReloadedLevel(); }, 0);
}

void GameManager::ResetLevel() {
    if (_instance) _instance->resetLevel();
}

void GameManager::enterReloadedLevel() {
    // The scene loaded ahead is tried first. If there is none, or it cannot be entered, the level
    // is loaded in the ordinary way.
    if (loadedLevelScene && RootGameManager::_instance && RootGameManager::_instance->EnterSceneAsync())
        loadedLevelScene = false;
    else
        LevelManager::ReloadCurrentLevel(false);
}

void GameManager::reportWin() {
    // The flag is set before the report goes out, so `LoadNextLevel` followed by `NextLevel`
    // reports one win.
    if (!std::exchange(reported, true)) reportLevelComplete();
}

void GameManager::LoadNextLevel() {
    // Before the win is recorded, since that banks the fish.
    reportWin();
    if (loadedLevelScene || !RootGameManager::_instance) return;
    markWon();
    LevelManager::ToNextLevel(true, true);
    loadedLevelScene = true;
}

void GameManager::NextLevel() {
    reportWin();
    won = pendingNextLevel = true;
}

void GameManager::enterNextLevel() {
    // When the prepared scene is entered, `ToNextLevel` is not called again, as `LoadNextLevel`
    // has already done so.
    if (loadedLevelScene && RootGameManager::_instance && RootGameManager::_instance->EnterSceneAsync()) return;
    // A win may be recorded twice, but it must not move the chapter on twice.
    LevelManager::currentChapter = LevelManager::getChapter();
    LevelManager::ToNextLevel(true, false);
}

void GameManager::quitLevel() {
    fullClean();
    // Or the next level that has no fish of its own would bank this one.
    Item::itemCollected = false;
    LevelManager::ToLevelView();
}

void GameManager::commonClean() {
    // Stops the stepping before the lists it works on are emptied.
    gameRun = false;
    if (CloudMaker::_instance) CloudMaker::_instance->cleanAllCloud();
    Block::cleanUp();
    Moveable::cleanUp();
    updatables.clear();
    RootGameManager::restoreTime();
    DataManager::saveAll();
    CrashlyticsReporter::ClearLevelData();
    positionOverride.reset();
    // The exchange empties the member before the loop, so a standable registered meanwhile goes
    // into the new list and does not disturb this walk.
    for (const auto& standable : std::exchange(standables, {}))
        if (standable) standable->ForceActiveStandable(false);
    for (const auto& plate : std::exchange(pressurePlates, {}))
        if (plate) plate->CanUse = false;
}

void GameManager::fullClean() {
    // What follows is what a retry keeps: the story, the check point and the counters.
    commonClean();
    StoryManager::resetStory();
    CheckPoint::cleanUpCheckPoint();
    // `resetLevel` sets this to false, which tells a retry from a first attempt.
    firstPlay = true;
    PlayerPlatformerController::totalDead = 0;
    playTime = 0;
    adWatched = 0;
    // Otherwise a fade or an extra modifier from this level would carry on into the next scene.
    if (MusicPlayer::_instance) MusicPlayer::_instance->ResetSmooth();
}

void GameManager::PlayActionAfterOneFrame(std::function<void()> action) {
    run(afterOneFrame(std::move(action)));
}
