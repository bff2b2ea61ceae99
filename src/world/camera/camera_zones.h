#pragma once

#include "core/activable.h"
#include "engine/scene/component.h"

/// A zone that holds the camera on a fixed point while the cat is in it.
class FixCam : public engine::Component, public IActivable {
public:
    static void describe(engine::Type<FixCam>& type);

    void Activate(bool on) override;
    engine::Vec3 camPos() const;

    void start() override { Activate(activing); }
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void drawGizmos(engine::Gizmos& gizmos) const override;

    /// The point, from the zone's position.
    engine::Vec2 camCenter{0};
    /// How far the point is drawn towards the cat, from 0 to 1.
    float offsetRate = 0;
    /// It keeps the camera after the cat has left.
    bool cannotLeave = false;

private:
    void holdCamera(bool hold);

    bool activing = true;
};

/// Joins the two ends of a level that loops.
class PlayerLooper : public engine::Component {
public:
    static void describe(engine::Type<PlayerLooper>& type) {
        type.field("borderAndOffset", &PlayerLooper::borderAndOffset);
    }

    void update() override;

private:
    /// Beyond x either way, the cat is carried back by y.
    engine::Vec2 borderAndOffset{0};
};
