#pragma once

#include "core/audio/sound_manager.h"
#include "world/cat/player_platformer_controller.h"

/// How loud something is from where the cat is: 1 on her screen, and 0 well beyond it.
inline float loudnessOf(engine::Object& source) {
    constexpr float kNear = 6;    // units
    constexpr float kFalloff = 8; // units
    const auto& cat = PlayerPlatformerController::_instance;
    return cat ? SoundManager::volumeBetweenObj(&cat->object(), &source, kNear, kFalloff) : 0;
}
