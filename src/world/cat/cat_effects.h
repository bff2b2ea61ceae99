#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

/// The puffs that the cat kicks up when she lands. Its children are the pool.
class JumpSmoke : public engine::Component {
public:
    void spawnSmoke(float speed);

    void start() override;

private:
    std::vector<engine::Ref<engine::Animator>> smokes;
    std::size_t spawnPivot = 0;
};

/// Shows the cat's present pose on its own sprite. The death effect uses it, since she herself is hidden by then.
class CatEcho : public engine::Component {
public:
    void lateUpdate() override;
};
