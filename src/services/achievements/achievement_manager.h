#pragma once

#include "services/achievements/achievement_data.h"

/// The run's achievements, by id.
class AchievementManager {
public:
    /// Fills the registry anew. Of two achievements with one id the first wins.
    static void achievementDataSetup(std::span<const AchievementData* const> achievementDatas);
    /// Null for an id that isn't registered.
    static AchievementData* getAchievementData(std::string_view id);
};
