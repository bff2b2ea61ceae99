/*
 * Keeps the run's achievements in one list, copied from the assets, and finds them by id. Setup
 * readies each copy and loads its stored progress, and the other calls then work on that list.
 * Nothing here writes back to the assets.
 */
#include "services/achievements/achievement_manager.h"

#include "engine/base/run_state.h"

namespace {

std::vector<AchievementData> achievementDataDictionary;
const engine::RunState kRunState{achievementDataDictionary};

} // namespace

void AchievementManager::achievementDataSetup(std::span<const AchievementData* const> achievementDatas) {
    achievementDataDictionary.clear();
    for (const AchievementData* asset : achievementDatas) {
        // Skips an empty slot, an achievement without an id, and an id already in the list. The
        // lookup sees only what earlier turns of this loop have added, which is why the first one
        // wins.
        if (!asset || asset->Id().empty() || getAchievementData(asset->Id())) continue;
        AchievementData& achievement = achievementDataDictionary.emplace_back(*asset);
        // `Init` comes before the loading, because the tiers need their id, number and outer
        // reference to know where to read from.
        achievement.Init();
        for (AchievementProgress& tier : achievement.Progresses()) tier.LoadProgress();
    }
}

AchievementData* AchievementManager::getAchievementData(std::string_view id) {
    // Searches from the front, comparing ids. The result points into the vector, so it must not be
    // kept across a new setup.
    const auto found = std::ranges::find(achievementDataDictionary, id, &AchievementData::Id);
    return found == achievementDataDictionary.end() ? nullptr : &*found;
}

void AchievementManager::saveProgressOf(std::string_view id) {
    if (AchievementData* const achievement = getAchievementData(id)) achievement->SaveProgress();
}

std::span<AchievementData> AchievementManager::AchievementDataDictionary() {
    return achievementDataDictionary;
}

void AchievementManager::updateAchievemenLocaliztion() {
    for (AchievementData& achievement : achievementDataDictionary) achievement.UpdateLocaliztion();
}

// Sends only the tiers that are ahead of their noted report, while `ReportAllProgresses` sends
// every tier regardless.
void AchievementManager::TryReportAllProgresses() {
    for (const AchievementData& achievement : achievementDataDictionary) achievement.TryReportProgress();
}

void AchievementManager::ReportAllProgresses() {
    for (const AchievementData& achievement : achievementDataDictionary) achievement.ReportProgress();
}
