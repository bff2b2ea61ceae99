#pragma once

#include "engine/math/vector.h"

#include <cmath>

namespace engine {

/// The reverse of `direction`: degrees anticlockwise from the x axis, from -180 to 180.
inline float angleOf(Vec2 v) {
    return glm::degrees(std::atan2(v.y, v.x));
}

} // namespace engine
