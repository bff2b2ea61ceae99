#pragma once

#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
}

/// A seed that grows into thorns soon after the cat has stepped over it.
class SeedTrap : public engine::Component {
public:
    static void describe(engine::Type<SeedTrap>& type);

    void TriggerGrowth() { show(true); }

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void show(bool grown) const;

    engine::Ref<engine::Object> seedTrap;
    engine::Ref<engine::Object> grownTrap;
    /// Shown from her step until it has grown.
    engine::Ref<engine::Object> warning;
    float growthDelay = 1;
    /// It widens once she is on it, so that she is clear of the thorns by the time she leaves it.
    engine::Ref<engine::BoxCollider> detectCollider;
    engine::Vec2 startSize{0.35f, 0.1f};
    engine::Vec2 expandedSize{0.8f, 0.1f};

    bool playerWasInside = false;
    bool isGrown = false;
};
