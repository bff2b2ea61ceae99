#pragma once

#include <map>
#include <string>

/// Gathers changes to the statistics, and adds them to the preference store at safe moments.
class DataManager {
public:
    static constexpr const char* kPlayTime = "playTime";
    static constexpr const char* kMoveDistance = "moveDistance";
    static constexpr const char* kJumps = "jumpTime";
    static constexpr const char* kAttaches = "blockAttachCountKey";
    static constexpr const char* kTrades = "blockTradeCountKey";
    static constexpr const char* kDeaths = "deadCount_all";
    static constexpr const char* kCompletedGame = "CompletedGame";

    /// The player has pressed start in this run. Nothing is flushed before that.
    static inline bool gameStarted = false;

    static void Init();
    static void Update();
    static void OnApplicationQuit();

    static void addData(const std::string& key, int amount, bool save = false);
    static void addData(const std::string& key, float amount, bool save = false);
    /// Stores one key's pending change at once.
    static void saveField(const std::string& key);
    /// Asks for a flush in the next frame.
    static void saveAll();
    static void InstantSaveAll();
    static void clearAll();

    /// Counts a death, straight into the store.
    static void deadCount(const std::string& sceneName, const std::string& killer);
    static std::string levelDeathsKey(const std::string& sceneName) { return "deadCount_level_" + sceneName; }
};
