#pragma once

#include "world/camera/camera_manager.h"
#include "world/cat/player_platformer_controller.h"

/// What the pieces of the last fight share.
namespace boss3 {

/// The tag of all that the god throws, which is cleared away when he is hit.
inline constexpr std::string_view kBulletTag = "bullet";
/// Where things wait that are not wanted in the arena.
inline constexpr engine::Vec3 kParked{999};

inline constexpr float kLightShake = 0.1f;
inline constexpr float kHeavyShake = 0.2f;

inline PlayerPlatformerController& cat() {
    return *PlayerPlatformerController::_instance;
}

inline void shakeCamera(float level) {
    if (CameraManager::_instance) CameraManager::_instance->CamShake(level);
}

/// Takes one period off a timer that has passed it, and gives whether it had.
inline bool lapse(float& timer, float period) {
    if (timer <= period) return false;
    timer -= period;
    return true;
}

} // namespace boss3
