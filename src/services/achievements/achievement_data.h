#pragma once

#include "services/achievements/achievement_progress.h"

/// One achievement: tiers of targets on the same measure. Each operation goes to every tier, in order.
class AchievementData {
public:
    static constexpr auto kFolder = "data/achievements";

    static void describe(engine::Type<AchievementData>& type);

    const std::string& Id() const { return id; }
    std::span<AchievementProgress> Progresses() { return progresses; }

    void Init();
    void SaveProgress();
    void AddProgress(float amount);
    void SetProgress(float amount);
    void TryReportProgress() const;
    void ReportProgress() const;
    void UpdateLocaliztion();

private:
    std::string id;
    /// In both keys "{0}" stands for the tier's number.
    std::string titleKey;
    std::string descriptionKey;
    /// Without one, the progress is counted in the preferences under the id.
    OuterReference outerReference;
    std::vector<AchievementProgress> progresses;
};
