#include "services/achievements/achievement_manager.h"

#include "engine/base/run_state.h"

namespace {

std::vector<AchievementData> registered;
const engine::RunState kRunState{registered};

} // namespace

void AchievementManager::achievementDataSetup(std::span<const AchievementData* const> achievementDatas) {
    registered.clear();
    for (const AchievementData* asset : achievementDatas) {
        if (!asset || asset->Id().empty() || getAchievementData(asset->Id())) continue;
        AchievementData& achievement = registered.emplace_back(*asset);
        achievement.Init();
        for (AchievementProgress& tier : achievement.Progresses()) tier.LoadProgress();
    }
}

AchievementData* AchievementManager::getAchievementData(std::string_view id) {
    const auto found = std::ranges::find(registered, id, &AchievementData::Id);
    return found == registered.end() ? nullptr : &*found;
}

void AchievementManager::saveProgressOf(std::string_view id) {
    if (AchievementData* const achievement = getAchievementData(id)) achievement->SaveProgress();
}

std::span<AchievementData> AchievementManager::AchievementDataDictionary() {
    return registered;
}

void AchievementManager::updateAchievemenLocaliztion() {
    for (AchievementData& achievement : registered) achievement.UpdateLocaliztion();
}

void AchievementManager::TryReportAllProgresses() {
    for (const AchievementData& achievement : registered) achievement.TryReportProgress();
}

void AchievementManager::ReportAllProgresses() {
    for (const AchievementData& achievement : registered) achievement.ReportProgress();
}
