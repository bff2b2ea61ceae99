#pragma once

#include "world/monsters/bullets.h"

/// A drifting bubble. Under water it takes the cat in; in the air she can bounce off it.
class WaterBubble : public bullet {
public:
    static void describe(engine::Type<WaterBubble>& type);

    /// Pops it. A cat inside is thrown away from the source, if there is one.
    void KillBubble(const engine::Ref<engine::Object>& killingSource = nullptr);

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

protected:
    void HitPlayer() override;

private:
    /// The upward speed of a bounce, and how far from straight above she may come.
    float pushForce = 0;
    float pushMaxAngle = 50;
    float exploseForce = 0;
    const engine::Template* popEffect = nullptr;

    bool inWater = false;
    bool attachedToPlayer = false;
    /// Seconds that it has carried her out of the water.
    float breakTimer = 0;
};
