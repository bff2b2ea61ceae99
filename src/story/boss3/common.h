#pragma once

#include "engine/math/vector.h"

#include <string_view>

/// What the pieces of the last fight share.
namespace boss3 {

/// The tag of all that the god throws, which is cleared away when he is hit.
inline constexpr std::string_view kBulletTag = "bullet";
/// Where things wait that are not wanted in the arena.
inline constexpr engine::Vec3 kParked{999};

} // namespace boss3
