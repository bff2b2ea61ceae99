#pragma once

#include "playtest/landings.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace playtest {

/// What was counted while the game ran.
struct Tally {
    int deaths = 0;
    /// One for each frame.
    std::vector<double> logicMilliseconds;
    /// The names of the analytics events.
    std::vector<std::string> events;
    LandingWatch landings;

    int frames() const { return static_cast<int>(logicMilliseconds.size()); }
};

/// The mean, p99 and max of some milliseconds.
nlohmann::ordered_json timings(std::vector<double> times);

/// The tally and the running game's present state, as `playtest` prints them.
nlohmann::ordered_json report(const Tally& tally);

} // namespace playtest
