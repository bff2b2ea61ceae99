#pragma once

#include "engine/math/vector.h"

/// Something in a menu's world that the pointer can pick up. Its object needs a collider on `kLayer`.
class IClickableTarget {
public:
    static constexpr int kLayer = 14;

    virtual ~IClickableTarget() = default;

    /// Positions are the pointer's, in the world.
    virtual void OnClick(engine::Vec3 position) = 0;
    virtual void OnDrag(engine::Vec3 position) = 0;
    virtual void OnRelease() = 0;
};
