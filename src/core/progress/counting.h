#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Adds to a stored count, which a file or a saved game may have put anywhere. It stops at the ends of `int`.
constexpr int countOn(int count, int amount = 1) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, Limits::min(), Limits::max()));
}
