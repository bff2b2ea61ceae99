#include "services/achievements/achievement_manager.h"

#include "engine/base/run_state.h"

#include <algorithm>

namespace {

std::vector<AchievementData> registered;
const engine::RunState kRunState{registered};

} // namespace

void AchievementManager::achievementDataSetup(std::span<const AchievementData* const> achievementDatas) {
    registered.clear();
    for (const AchievementData* asset : achievementDatas)
        if (asset && !asset->Id().empty() && !getAchievementData(asset->Id())) registered.push_back(*asset);
}

AchievementData* AchievementManager::getAchievementData(std::string_view id) {
    const auto found = std::ranges::find(registered, id, &AchievementData::Id);
    return found == registered.end() ? nullptr : &*found;
}
