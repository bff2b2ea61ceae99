/*
 * Puts the challenge's component classes into the engine's registry by name. Game's constructor
 * calls it before the title is read or any scene is loaded.
 */
#include "challenge/components.h"

#include "challenge/challenge_manager.h"
#include "challenge/challenge_next_stage.h"
#include "challenge/challenge_result_ui.h"
#include "challenge/challenge_watchers.h"
#include "challenge/fittings.h"
#include "challenge/level_generator.h"
#include "engine/scene/registry.h"

void listChallengeComponents(engine::Registry& registry) {
    // Each name is a string separate from its class, so renaming the class alone doesn't change
    // what is registered.
    registry.add<ChallengeDeathWatcher>("ChallengeDeathWatcher");
    registry.add<ChallengeLeaveWatcher>("ChallengeLeaveWatcher");
    registry.add<ChallengeManager>("ChallengeManager");
    registry.add<ChallengeNextStage>("ChallengeNextStage");
    registry.add<ChallengeResultUI>("ChallengeResultUI");
    registry.add<Footing>("Footing");
    registry.add<LanternChain>("LanternChain");
    registry.add<LevelGenerator>("LevelGenerator");
    registry.add<TimedDoor>("TimedDoor");
}
