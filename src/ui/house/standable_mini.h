#pragma once

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "world/platforms/standable.h"

/// A ledge of the cat house: cats jump up through it and stand on top.
class StandableMini : public Standable {
public:
    static void describe(engine::Type<StandableMini>& type) { type.base<Standable>(); }

    void start() override {
        Standable::start();
        activing = false;
    }

    void CheckCat(const engine::Ref<engine::Body>& body, const engine::Ref<engine::Collider>& collider) const {
        if (!body || !collider) return;
        engine::physics().ignoreCollision(*myCollider, *collider, !onAbove(body, collider, body->velocity(), 0));
    }
};
