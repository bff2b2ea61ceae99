#pragma once

#include "playtest/route/gestures.h"

namespace playtest {

/// Plays the challenge level that stands now, from the platform that the cat is on, fish and hazards included.
/// It ends when the next level has been built or the run is over.
Routine winChallengeLevel(Hands& hands);

} // namespace playtest
