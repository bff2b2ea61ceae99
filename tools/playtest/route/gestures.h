#pragma once

#include "engine/scene/routine.h"
#include "playtest/route/condition.h"
#include "playtest/route/hands.h"

// Steps that press and wait. Each is a routine that gives the hands their orders and then waits for the frame to run.
namespace playtest {

using engine::Routine;
using Buttons = std::vector<Button>;

Routine holdFor(Hands& hands, Buttons buttons, int frames);
Routine holdUntil(Hands& hands, Buttons buttons, Condition condition);
/// Fails unless the condition holds now.
Routine expect(Condition condition);
/// Presses for one frame, steering all the while, and ends when the game has had the press.
Routine press(Hands& hands, Button button, engine::Cell steering = {});

/// Positions are pixels from the lower left.
Routine tap(Hands& hands, Vec2 position);
/// Waits for the object to show and to come to rest, and taps it.
Routine click(Hands& hands, std::string name);
Routine drag(Hands& hands, Vec2 from, Vec2 to);
Routine dragObject(Hands& hands, std::string name, Vec2 offset);
/// Taps until the cat has control or the scene is left.
Routine sitThroughStory(Hands& hands);

} // namespace playtest
