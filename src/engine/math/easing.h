#pragma once

#include "engine/math/vector.h"

namespace engine {

inline float clamp01(float value) {
    return glm::clamp(value, 0.f, 1.f);
}

/// Blends with a gentle start and end; `t` is held to 0..1.
inline float smoothStep(float from, float to, float t) {
    return glm::mix(from, to, glm::smoothstep(0.f, 1.f, t));
}

/// Goes at most `step` towards the goal, and never past it. Takes numbers and vectors.
template <class T>
T moveTowards(T from, T goal, float step) {
    const float distance = glm::distance(from, goal);
    return distance <= step || distance == 0 ? goal : from + (goal - from) / distance * step;
}

/// One step of a critically damped spring that takes about `smoothTime` to arrive. `velocity` is the spring's state.
inline float smoothDamp(float value, float goal, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return value;
    const float omega = 2 / glm::max(smoothTime, 1e-4f);
    const float decay = glm::exp(-omega * deltaTime);
    const float gap = value - goal;
    const float pull = (velocity + omega * gap) * deltaTime;
    const float nextGap = (gap + pull) * decay;
    const bool overshoots = gap * nextGap < 0;
    velocity = overshoots ? 0 : (velocity - omega * pull) * decay;
    return overshoots ? goal : goal + nextGap;
}

} // namespace engine
