#pragma once

#include "services/achievements/achievement_data.h"

/// The run's achievements. It holds copies of the assets, since tiers change as the game is played.
class AchievementManager {
public:
    /// Fills the registry anew, which ends every pointer into it. Of two achievements with one id the first wins.
    static void achievementDataSetup(std::span<const AchievementData* const> achievementDatas);
    /// Null for an id that isn't registered.
    static AchievementData* getAchievementData(std::string_view id);
    /// Lets that achievement, if it is registered, store the progress that the game now shows.
    static void saveProgressOf(std::string_view id);
    /// All of them, in the order of the game's data.
    static std::span<AchievementData> AchievementDataDictionary();

    static void updateAchievemenLocaliztion();
    static void TryReportAllProgresses();
    static void ReportAllProgresses();
};
