#pragma once

#include <array>
#include <cstdint>
#include <string>

/// Sets the keys and log lines of a crash report. Until reporting is on, all but the start-up phases are dropped.
class CrashlyticsReporter {
public:
    enum class PlayerAction { LeftDown, LeftUp, RightDown, RightUp, Jump, Active };
    friend constexpr auto enumNames(PlayerAction) {
        return std::array{"LeftDown", "LeftUp", "RightDown", "RightUp", "Jump", "Active"};
    }

    enum class PlayerState { Normal, Attached, WatchingStory, WatchingAd, Dead };
    friend constexpr auto enumNames(PlayerState) {
        return std::array{"Normal", "Attached", "WatchingStory", "WatchingAd", "Dead"};
    }

    static bool initialized();
    /// Turns reporting on for the rest of the run, and sends the phases that have waited for it.
    static void setInitialized();

    static void SetCurrentSceneKey(const std::string& sceneName);
    static void SetLastActionKey(PlayerAction playerAction);
    static void SetPlayerStateKey(PlayerState playerState);
    static void ClearLevelData();
    static void SetMetaData(const std::string& key, const std::string& data);
    static void ClearMetaData(const std::string& key);
    static void Log(const std::string& msg);
    static void LogStartupPhase(const std::string& phase, std::int64_t elapsedMs);
};
