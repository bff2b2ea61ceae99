/*
 * Passes each operation on to the tiers, which hold the progress and do the work. `Init` must run
 * before the rest, since it gives the tiers the id that their stored keys are made from.
 */
#include "services/achievements/achievement_data.h"

void AchievementData::describe(engine::Type<AchievementData>& type) {
    type.field("id", &AchievementData::id);
    type.field("titleKey", &AchievementData::titleKey);
    type.field("descriptionKey", &AchievementData::descriptionKey);
    type.field("outerReference", &AchievementData::outerReference);
    type.field("progresses", &AchievementData::progresses);
}

void AchievementData::Init() {
    int number = 0;
    // Numbers start at 1, so three tiers become 1, 2 and 3. They share one outer reference, and
    // each passes it its own number.
    for (AchievementProgress& tier : progresses) tier.Init(++number, id, titleKey, descriptionKey, outerReference);
}

void AchievementData::SaveProgress() {
    for (AchievementProgress& tier : progresses) tier.SaveProgress();
}

// Tiers without an outer reference store under one shared key, but each adds to its own copy in
// memory. From 4, adding 2 makes every tier write 6, so the amount isn't counted once per tier.
void AchievementData::AddProgress(float amount) {
    for (AchievementProgress& tier : progresses) tier.AddProgress(amount);
}

void AchievementData::SetProgress(float amount) {
    for (AchievementProgress& tier : progresses) tier.SetProgress(amount);
}

void AchievementData::TryReportProgress() const {
    for (const AchievementProgress& tier : progresses) tier.TryReportProgress();
}

void AchievementData::ReportProgress() const {
    for (const AchievementProgress& tier : progresses) tier.ReportProgress();
}

void AchievementData::UpdateLocaliztion() {
    for (AchievementProgress& tier : progresses) tier.UpdateLocaliztion();
}
