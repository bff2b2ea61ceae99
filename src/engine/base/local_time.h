#pragma once

#include <ctime>
#include <string>

namespace engine {

/// The device's date and time of day.
std::tm localNow();
/// Writes a time by a `strftime` pattern in the player's locale, or in plain English where that isn't installed.
std::string formatTime(const std::tm& time, const char* pattern);

} // namespace engine
