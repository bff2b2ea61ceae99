#pragma once

#include "engine/math/vector.h"

#include <cstdint>

namespace engine {

/// Random numbers that are the same for a seed with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// From 0 up to, but not including, 1.
    float value() { return static_cast<float>(next() >> 40) * 0x1p-24f; }
    float range(float low, float high) { return low + (high - low) * value(); }
    float range(Vec2 bounds) { return range(bounds.x, bounds.y); }
    /// From `low` up to, but not including, `high`.
    int range(int low, int high) { return high > low ? low + static_cast<int>(index(high - low)) : low; }
    std::size_t index(std::size_t count) { return next() % count; }

    Vec2 insideUnitCircle() {
        const float radius = glm::sqrt(value());
        return direction(range(0.f, 360.f)) * radius;
    }

private:
    // SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state;
};

} // namespace engine
