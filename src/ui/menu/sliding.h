#pragma once

#include "engine/base/clock.h"
#include "ui/menu/input_manager.h"

/// How the menus' pages and windows glide.
namespace sliding {

struct Pace {
    /// Of the remaining way, in each frame.
    float share;
    /// Units a second on top of that.
    float drift;
};

inline constexpr Pace kPaging{0.2f, 1};
inline constexpr Pace kWindows{0.16f, 2};
/// How many pages a swipe across the whole screen pulls a strip along.
inline constexpr float kPagePull = 0.15f;

/// One frame's step towards the target. It lands there from less than a unit away.
inline float ease(float value, float target, Pace pace) {
    const float gap = target - value;
    const float next = value + pace.share * gap + (gap >= 0 ? 1 : -1) * pace.drift * engine::deltaTime();
    return std::abs(next - target) < 1 ? target : next;
}

/// Whether a swipe has just ended, fast enough to turn a page.
inline bool flung(float moveRate, float lastMoveRate) {
    constexpr float kSlowestFling = 4;
    return moveRate == 0 && lastMoveRate != 0 && std::abs(InputManager::dragSpeed) > kSlowestFling;
}

} // namespace sliding
