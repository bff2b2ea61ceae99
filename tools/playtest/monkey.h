#pragma once

#include "engine/math/random.h"
#include "playtest/route/hands.h"

namespace playtest {

/// Presses buttons, taps and drags at random, the same way for the same seed.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random(seed) {}

    /// Gives the hands their orders for the next frame.
    void play(Hands& hands);

private:
    void playButtons(Hands& hands);
    void playPointer(Hands& hands);

    engine::Random random;
    /// For how many more frames each is held.
    std::map<Button, int> holds;
    int pointerHold = 0;
    Vec2 pointer{0};
    Vec2 pointerDrift{0};
};

} // namespace playtest
