#pragma once

#include <array>
#include <string>

/// The levels and chapters: their names, what winning one unlocks, and the way from scene to scene.
class LevelManager {
public:
    static constexpr const char* kTitleScene = "Menu";
    static constexpr const char* kChapterSelectScene = "selectList";
    static constexpr const char* kFirstOpen = "firstOpen";
    static constexpr const char* kLastChapter = "lastChapter";

    static constexpr std::array chapterLastLevel{15, 16, 16};
    static constexpr int kChapters = chapterLastLevel.size();

    /// The chapter being played or shown; -1 until there is one.
    static inline int currentChapter = -1;

    /// The active scene, such as "level2-7".
    static std::string currentLevelName();
    /// "2-7" in that scene; empty outside levels.
    static std::string shortName(const std::string& sceneName);
    static std::string currentLevel();
    /// 0 outside levels.
    static int getChapter(const std::string& levelName = currentLevelName());
    static int getCurrentLevelWithoutChapter();
    static std::string getLevelName(int chapter, int level);
    static bool IsLastLevel(const std::string& sceneName);
    static std::string NextLevelString(const std::string& sceneName);
    /// That level of the next chapter; the scene's own number when `level` is 0 or less.
    static std::string nextChapterString(const std::string& sceneName, int level);

    static int CurrentChapter() { return currentChapter; }
    /// The highest unlocked chapter.
    static int LastChapter();
    static bool completed(const std::string& sceneName);
    static void markCompleted(const std::string& sceneName);
    static bool FirstPlay();
    static bool CompletelyFirstPlay();
    static void Reset() { currentChapter = -1; }

    /// What every scene change brings with it: the chapter, the menu music, the crash key.
    static void PreChangeScene(const std::string& sceneName);
    static void ChangeScene(const std::string& sceneName);
    static void ToLevelView() { ChangeScene(kChapterSelectScene); }
    static void goMenu();
    static void ReloadCurrentLevel(bool async);
    /// Moves on to the next level, or to chapter select after a chapter's last. With `async` it only starts loading.
    static void ToNextLevel(bool win, bool async);
    static void LoadNextLevel(bool win) { ToNextLevel(win, true); }
    static void PlayLevelMusic();
};
