#pragma once

#include "playtest/route/hands.h"

// How a practised player judges the cat's momentum. Each gives the way to steer in this frame: -1, 0 or 1.
namespace playtest {

/// The place to come down on.
struct Landing {
    float x = 0;
    /// Units per second, for ground that moves.
    float drift = 0;
};

/// On the ground or in water: to come to rest at `x`.
int steerToStopAt(const Hands& hands, float x);
/// In the air: to be there on reaching the ground that lies there.
int steerToLand(const Hands& hands, Landing landing);

} // namespace playtest
