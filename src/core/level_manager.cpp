/*
 * Works everything out from scene names such as "level2-7": the chapter stands before the hyphen
 * and the level after it, and the full name is also the key under which a win is stored. Names
 * without the prefix count as chapter 0 and level 0. A scene change either goes straight through
 * `ChangeScene`, or is handed to the root, which loads in the background and calls
 * `PreChangeScene` itself on entry. `currentChapter` is the shared state: `PreChangeScene` sets it
 * for levels and leaves it alone for other scenes.
 */
#include "core/level_manager.h"

#include "core/audio/music_player.h"
#include "core/progress/item_manager.h"
#include "core/root_game_manager.h"
#include "engine/base/run_state.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "services/achievements/achievement_manager.h"
#include "services/crashlytics_reporter.h"
#include "world/goals/item.h"

#include <charconv>

using engine::prefs;

namespace {

constexpr std::string_view kPrefix = "level";
/// Every chapter's boss brings its own music.
constexpr int kBossLevel = 15;

const engine::RunState kRunState{LevelManager::currentChapter};

bool isLevel(const std::string& sceneName) {
    return sceneName.find(kPrefix) != std::string::npos;
}

// The whole text must be a number: "7" gives 7, while "7b" stops short of the end and gives 0.
// Empty text, or a number too large for `int`, leaves the initial 0.
int numberOrZero(std::string_view text) {
    int number = 0;
    return std::from_chars(text.begin(), text.end(), number).ptr == text.end() ? number : 0;
}

// "level2-7" gives 7. Without a hyphen `rfind` returns npos, and npos + 1 wraps to 0, so the whole
// short name is tried.
int levelNumber(const std::string& sceneName) {
    const std::string numbers = LevelManager::shortName(sceneName);
    return numberOrZero(numbers.substr(numbers.rfind('-') + 1));
}

void recordWin(const std::string& sceneName) {
    LevelManager::markCompleted(sceneName);
    AchievementManager::saveProgressOf("completeChapter");
    // Winning "level1-15" while chapter 1 is the highest stores 2. Once the final chapter is
    // unlocked, nothing is written here.
    if (LevelManager::IsLastLevel(sceneName) && LevelManager::LastChapter() < LevelManager::kChapters) {
        const int unlocked = std::min(LevelManager::getChapter(sceneName) + 1, LevelManager::kChapters);
        prefs().setInt(LevelManager::kLastChapter, std::max(unlocked, LevelManager::LastChapter()));
    }
    // The exchange clears the flag as it is read, so one pick-up counts for one win. With no
    // `ItemManager` the flag isn't touched.
    if (ItemManager::_instance && std::exchange(Item::itemCollected, false)) {
        ItemManager::_instance->addBox(sceneName);
        AchievementManager::saveProgressOf("collectFish");
    }
}

} // namespace

std::string LevelManager::currentLevelName() {
    return engine::scenes().activeName();
}

std::string LevelManager::shortName(const std::string& sceneName) {
    return isLevel(sceneName) ? sceneName.substr(kPrefix.size()) : "";
}

std::string LevelManager::currentLevel() {
    return shortName(currentLevelName());
}

int LevelManager::getChapter(const std::string& levelName) {
    const std::string numbers = shortName(levelName);
    return numberOrZero(numbers.substr(0, numbers.find('-')));
}

int LevelManager::getCurrentLevelWithoutChapter() {
    return levelNumber(currentLevelName());
}

std::string LevelManager::getLevelName(int chapter, int level) {
    return fmt::format("level{0}-{1}", chapter, level);
}

// The chapter is checked before it indexes the array, as 0 would reach for element -1. "level2-15"
// isn't a last level, because chapter 2 ends at 16.
bool LevelManager::IsLastLevel(const std::string& sceneName) {
    const int chapter = getChapter(sceneName);
    return chapter >= 1 && chapter <= kChapters && levelNumber(sceneName) >= chapterLastLevel[chapter - 1];
}

std::string LevelManager::NextLevelString(const std::string& sceneName) {
    return getLevelName(getChapter(sceneName), levelNumber(sceneName) + 1);
}

// From "level1-7", a `level` of 0 gives "level2-7" and a `level` of 3 gives "level2-3".
std::string LevelManager::nextChapterString(const std::string& sceneName, int level) {
    return getLevelName(getChapter(sceneName) + 1, level > 0 ? level : levelNumber(sceneName));
}

// The clamp turns any stored number into a real chapter: 0 reads as 1, and 9 reads as 3.
int LevelManager::LastChapter() {
    return std::clamp(prefs().getInt(kLastChapter, 1), 1, kChapters);
}

bool LevelManager::completed(const std::string& sceneName) {
    return prefs().getInt(sceneName) != 0;
}

void LevelManager::markCompleted(const std::string& sceneName) {
    prefs().setInt(sceneName, 1);
}

bool LevelManager::FirstPlay() {
    return prefs().getInt(kFirstOpen) == 0;
}

bool LevelManager::CompletelyFirstPlay() {
    return FirstPlay() && !completed(getLevelName(1, 1));
}

void LevelManager::PreChangeScene(const std::string& sceneName) {
    if (isLevel(sceneName))
        currentChapter = getChapter(sceneName);
    else if (MusicPlayer::_instance)
        MusicPlayer::_instance->changeMusic(MusicPlayer::kMenu, 1);
    CrashlyticsReporter::SetCurrentSceneKey(sceneName);
}

void LevelManager::ChangeScene(const std::string& sceneName) {
    PreChangeScene(sceneName);
    engine::scenes().load(sceneName);
}

void LevelManager::goMenu() {
    CrashlyticsReporter::SetCurrentSceneKey(kTitleScene);
    engine::scenes().load(kTitleScene);
}

void LevelManager::ReloadCurrentLevel(bool async) {
    if (!async)
        ChangeScene(currentLevelName());
    else if (RootGameManager::_instance)
        RootGameManager::_instance->LoadSceneAsync(currentLevelName());
}

void LevelManager::ToNextLevel(bool win, bool async) {
    const std::string sceneName = currentLevelName();
    const bool last = IsLastLevel(sceneName);
    if (win) recordWin(sceneName);
    // Chapter select isn't a level, so `PreChangeScene` won't set the chapter for it. After
    // "level1-15" it moves from 1 to 2 here; in the final chapter it stays.
    if (last && currentChapter < kChapters) ++currentChapter;

    const std::string next = last ? kChapterSelectScene : NextLevelString(sceneName);
    // Background loading needs the root. Without one the change is made at once, even if `async`
    // was asked for.
    if (async && RootGameManager::_instance)
        RootGameManager::_instance->LoadSceneAsync(next);
    else
        ChangeScene(next);
}

void LevelManager::PlayLevelMusic() {
    if (isLevel(currentLevelName()) && getCurrentLevelWithoutChapter() != kBossLevel && MusicPlayer::_instance)
        MusicPlayer::_instance->changeMusic(MusicPlayer::kLevel, currentChapter);
}
