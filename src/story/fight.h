#pragma once

#include "engine/base/dice.h"
#include "world/camera/camera_manager.h"
#include "world/cat/player_platformer_controller.h"

/// What the three bosses share.
namespace fight {

inline constexpr float kLightShake = 0.1f;
inline constexpr float kHeavyShake = 0.2f;

inline PlayerPlatformerController& cat() {
    return *PlayerPlatformerController::_instance;
}

inline void shakeCamera(float level) {
    if (CameraManager::_instance) CameraManager::_instance->CamShake(level);
}

/// A random point that is at most `reach` from the origin along each axis.
inline engine::Vec2 scatter(engine::Vec2 reach) {
    return {engine::random().range(-reach.x, reach.x), engine::random().range(-reach.y, reach.y)};
}

/// Takes one period off a timer that has passed it, and gives whether it had.
inline bool lapse(float& timer, float period) {
    if (timer <= period) return false;
    timer -= period;
    return true;
}

} // namespace fight
