/*
 * Tracks one tier from stored progress to reported percentage. `Init` supplies the id and texts,
 * `LoadProgress` reads the progress and completion date, and each change then passes through
 * `SaveProgress`, which stores, checks for completion and reports. With an outer reference the
 * progress is only read, from elsewhere. The tiers of an achievement share a progress key, but
 * each has its own date key.
 */
#include "services/achievements/achievement_progress.h"

#include "core/logger.h"
#include "core/text/text_files.h"
#include "core/text/text_loader.h"
#include "engine/base/local_time.h"
#include "engine/storage/preferences.h"
#include "services/social_manager.h"

#include <fmt/chrono.h>

using engine::prefs;

namespace {

// A date is stored in ticks: tenths of a microsecond of local time since the start of the year 1.
constexpr double kTicksPerSecond = 1e7;
// That is 719,162 days of 86,400 seconds.
constexpr double kSecondsBefore1970 = 62'135'596'800;
constexpr float kTicksAtYear10000 = 3.155e18f;

float ticksOf(std::tm date) {
    return static_cast<float>((static_cast<double>(timegm(&date)) + kSecondsBefore1970) * kTicksPerSecond);
}

std::tm dateOf(float ticks) {
    return fmt::gmtime(static_cast<std::time_t>(ticks / kTicksPerSecond - kSecondsBefore1970));
}

} // namespace

void AchievementProgress::describe(engine::Type<AchievementProgress>& type) {
    type.field("googlePlayId", &AchievementProgress::googlePlayId);
    type.field("icon", &AchievementProgress::icon);
    type.field("targetProgress", &AchievementProgress::targetProgress);
    type.field("hideUntilAchieve", &AchievementProgress::hideUntilAchieve);
}

void AchievementProgress::Init(int tier, const std::string& achievementId, const std::string& titleKeyPattern,
                               const std::string& descriptionKeyPattern, OuterReference reference) {
    index = tier;
    id = achievementId;
    titleKey = fillPlaceholders(titleKeyPattern, {std::to_string(tier)});
    descriptionKey = fillPlaceholders(descriptionKeyPattern, {std::to_string(tier)});
    outerReference = std::move(reference);
    // Comes after both keys are filled in, since it looks the texts up by them.
    UpdateLocaliztion();
}

void AchievementProgress::UpdateLocaliztion() {
    title = TextLoader::getText(titleKey);
    description = TextLoader::getText(descriptionKey);
}

void AchievementProgress::LoadProgress() {
    progress = outerReference ? outerReference->LoadProgress(index) : prefs().getFloat(progressKey());
    UpdateCompleted();
    if (!completed) return;
    const float ticks = prefs().getFloat(dateKey());
    // Keeps out values that don't make a usable date. A completed tier without one, such as a tier
    // whose outer progress passed the target since the last save, is dated now.
    if (ticks > 0 && ticks < kTicksAtYear10000)
        completeDate = dateOf(ticks);
    else
        stampCompleteDate();
}

void AchievementProgress::SaveProgress() {
    if (outerReference)
        progress = outerReference->LoadProgress(index);
    else
        prefs().setFloat(progressKey(), progress);

    // The old state is noted before the update, so the date is stamped only when the tier becomes
    // complete, and later saves leave it alone.
    const bool wasCompleted = completed;
    UpdateCompleted();
    if (completed && !wasCompleted) stampCompleteDate();
    ReportProgress();
}

void AchievementProgress::UpdateCompleted() {
    // Its stored date is the record that it was completed.
    completed = targetProgress <= progress || prefs().getFloat(dateKey()) > 0;
}

void AchievementProgress::SetProgress(float amount) {
    if (outerReference)
        return Logger::LogErrorFormat("Achievement", "Try to set progress to outer reference: {0}", ProgressId());
    // The amount replaces the old one even when it is lower, and may pass the target.
    progress = amount;
    SaveProgress();
}

void AchievementProgress::AddProgress(float amount) {
    if (outerReference)
        return Logger::LogErrorFormat("Achievement", "Try to add progress to outer reference: {0}", ProgressId());
    SetProgress(progress + amount);
}

// Testing `completed` first keeps a finished tier at 100 after its progress falls. Otherwise 1 of
// 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38.
float AchievementProgress::GetProgressPrecent() const {
    // nearbyint takes halves to the even neighbour.
    return completed ? 100 : std::nearbyint(std::clamp(progress / targetProgress, 0.f, 1.f) * 100);
}

void AchievementProgress::ReportProgress() const {
    SocialManager::ReportProgress(googlePlayId, GetProgressPrecent());
}

void AchievementProgress::TryReportProgress() const {
    // With 40 noted under the report key, a tier at 40 sends nothing and one at 41 does.
    if (prefs().getFloat(SocialManager::GetReportKey(googlePlayId)) < GetProgressPrecent()) ReportProgress();
}

// The date in memory stays exact until the next load, which brings back the rounded one.
void AchievementProgress::stampCompleteDate() {
    completeDate = engine::localNow();
    prefs().setFloat(dateKey(), ticksOf(completeDate));
}
