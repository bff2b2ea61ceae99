#pragma once

#include "engine/scene/component.h"

/// Tells the run of each death. The cat's own death reloads the scene, and the life is taken there.
class ChallengeDeathWatcher : public engine::Component {
public:
    void update() override;

private:
    bool _watchingForDeath = false;
};

/// Ends the run and has the level driver clean up when the challenge is left, by whatever road.
class ChallengeLeaveWatcher : public engine::Component {
public:
    void onDestroy() override;
};
