/*
 * Keeps daily bests and counts of dates in the preference store. Both rest on stamp, which
 * succeeds once per local date and records that date as it answers, so a second call under the
 * same key gives false. New fish and day totals also save the progress of their achievement.
 */
#include "challenge/daily_records.h"

#include "core/progress/counting.h"
#include "engine/base/local_time.h"
#include "engine/storage/preferences.h"
#include "services/achievements/achievement_manager.h"

#include <fmt/chrono.h>

using engine::prefs;

namespace daily_records {
namespace {

/// Stores today under the key, and gives whether it held another date.
bool stamp(const char* dateKey) {
    const std::string date = fmt::format("{:%Y%m%d}", engine::localNow());
    if (prefs().getString(dateKey) == date) return false;
    prefs().setString(dateKey, date);
    return true;
}

void record(const char* key, int value, const char* achievementId) {
    prefs().setInt(key, value);
    AchievementManager::saveProgressOf(achievementId);
}

} // namespace

void raiseBests(int level, int fish) {
    // On a new date both bests drop to 0 before they are compared, or yesterday's would stand. The
    // fish date is stamped along with it.
    if (stamp("challenge_seed_date")) {
        stamp("challenge_fish_today_date");
        prefs().setInt(kBestLevel, 0);
        prefs().setInt(kBestFish, 0);
    }
    if (prefs().getInt(kBestLevel) < level) prefs().setInt(kBestLevel, level);
    if (prefs().getInt(kBestFish) < fish) record(kBestFish, fish, "challengeFishToday");
}

void countPerfectDay() {
    if (stamp("challenge_perfect_date"))
        record(kPerfectDays, countOn(prefs().getInt(kPerfectDays)), "challengePerfectDays");
}

void countFishDay() {
    if (stamp("challenge_fish_day_date")) record(kFishDays, countOn(prefs().getInt(kFishDays)), "challengeFishDays");
}

} // namespace daily_records
