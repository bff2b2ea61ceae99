#pragma once

/// What is remembered of the daily challenge, in the preference store. Each is written under the date of that moment.
namespace daily_records {

/// Today's highest level and most fish.
inline constexpr const char* kBestLevel = "challenge_seed_best";
inline constexpr const char* kBestFish = "challenge_fish_today";
/// On how many dates a run was finished, and on how many with every fish.
inline constexpr const char* kPerfectDays = "challenge_perfect_days";
inline constexpr const char* kFishDays = "challenge_fish_days";

void raiseBests(int level, int fish);
// A date counts once.
void countPerfectDay();
void countFishDay();

} // namespace daily_records
