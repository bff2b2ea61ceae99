#pragma once

#include "engine/scene/component.h"

/// A villager who hops about near where it was placed.
class npcMover : public engine::Component {
public:
    static void describe(engine::Type<npcMover>& type);

    /// Off, it finishes its hop and then stays put.
    void activeNPC(bool on);

    void validate() const override;
    void start() override { basePos = xy(); }
    void update() override;

private:
    void takeOff();
    void fly();

    /// Seconds between hops, and of one hop.
    float waitTime = 1;
    float moveTime = 0.5f;
    float jumpHeight = 0.3f;
    /// Where it may land, left and right of its place.
    engine::Vec2 range{0};

    engine::Vec2 basePos{0};
    engine::Vec2 speed{0};
    float targetX = 0;
    float timer = 0;
    bool waiting = true;
    bool canMove = true;
};
