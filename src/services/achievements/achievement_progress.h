#pragma once

#include "engine/data/assets.h"
#include "engine/graphics/sprite.h"
#include "services/achievements/achievement_progress_reference.h"

#include <ctime>

/// One tier of an achievement: a target, and how far the player is towards it.
class AchievementProgress {
public:
    static void describe(engine::Type<AchievementProgress>& type);

    /// Makes this tier number `tier`, from 1, of an achievement.
    void Init(int tier, const std::string& achievementId, const std::string& titleKeyPattern,
              const std::string& descriptionKeyPattern, OuterReference reference);
    void UpdateLocaliztion();

    void LoadProgress();
    /// Stores the progress, or reads it anew from the outer reference, and reports it.
    void SaveProgress();
    /// These two refuse a tier that has an outer reference.
    void SetProgress(float amount);
    void AddProgress(float amount);
    /// A tier once completed stays so, though what it measures may fall again, as a daily best does with the date.
    void UpdateCompleted();

    /// A whole number from 0 to 100.
    float GetProgressPrecent() const;
    void ReportProgress() const;
    /// Reports only what is more than the service has confirmed.
    void TryReportProgress() const;

    std::string ProgressId() const { return id + "_" + std::to_string(index); }
    /// The tier's id in the games service.
    const std::string& serviceId() const { return googlePlayId; }
    const engine::Sprite* Icon() const { return icon; }
    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    float Progress() const { return progress; }
    float TargetProgress() const { return targetProgress; }
    /// Local time. Once stored it is exact only to a couple of hours.
    const std::tm& CompleteDate() const { return completeDate; }
    bool Completed() const { return completed; }
    bool HideUntilAchieve() const { return hideUntilAchieve; }

private:
    std::string progressKey() const { return "achievement_progress_" + id; }
    std::string dateKey() const { return "achievement_completeDate_" + ProgressId(); }
    void stampCompleteDate();

    std::string googlePlayId;
    const engine::Sprite* icon = nullptr;
    float targetProgress = 1;
    bool hideUntilAchieve = false;

    float progress = 0;
    std::tm completeDate{};
    bool completed = false;
    std::string title;
    std::string description;
    int index = 0;
    std::string id;
    std::string titleKey;
    std::string descriptionKey;
    OuterReference outerReference;
};
