#pragma once

#include "playtest/route/gestures.h"

// Steps that take the cat somewhere.
namespace playtest {

/// An x in the world: a fixed one, or that of an object, wherever it goes.
struct Place {
    static Place read(Words& words);
    float x() const;

    float fixed = 0;
    std::string object;
};

/// Waits until the cat has control, then makes the move. It is cut short when a story or an exit takes her over.
Routine whileInControl(Routine move);

/// She stops there, unless the place that she will jump to next lies further on.
Routine runTo(Hands& hands, Place place, std::optional<Place> nextJump);
/// Holds a side (-1, 0 or 1) until she lands, or for so many frames.
Routine jump(Hands& hands, int side, std::optional<int> frames);
Routine jumpTo(Hands& hands, Place place);
/// Steers a flight that has begun, or walks off an edge to begin it.
Routine landAt(Hands& hands, Place place);
Routine swimTo(Hands& hands, Vec2 goal);
Routine push(Hands& hands, std::string name, float x);

/// Waits for the block to be in reach, steers the target onto it and presses the action button.
Routine useBlock(Hands& hands, std::string name);
Routine enterBlock(Hands& hands, std::string name);
Routine leaveBlock(Hands& hands);

} // namespace playtest
