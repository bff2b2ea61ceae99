#pragma once

#include "engine/math/vector.h"

namespace engine {

/// Where components draw what a level's author needs to see and a player doesn't: paths, reaches, targets.
/// Everything is in world units.
class Gizmos {
public:
    static constexpr Color kRed{1, 0.25f, 0.25f, 1};
    static constexpr Color kGreen{0.3f, 1, 0.3f, 1};
    static constexpr Color kYellow{1, 0.95f, 0.2f, 1};

    virtual ~Gizmos() = default;

    virtual void line(Vec2 from, Vec2 to, Color color) = 0;
    virtual void circle(Vec2 centre, float radius, Color color) = 0;
    /// A small filled mark.
    virtual void dot(Vec2 centre, Color color) = 0;
};

} // namespace engine
