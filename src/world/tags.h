#pragma once

#include "engine/scene/component.h"

#include <string_view>

/// How things in a level tell each other apart.
namespace tags {

inline constexpr std::string_view kPlayer = "Player";
/// Blocks and boxes.
inline constexpr std::string_view kObject = "object";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kTrap = "Trap";
inline constexpr std::string_view kBoss = "boss";
inline constexpr std::string_view kPlatform = "platform";

} // namespace tags

/// Whether a collider, or any other component, is the cat's.
inline bool isCat(const engine::Component& component) {
    return component.object().tag == tags::kPlayer;
}
