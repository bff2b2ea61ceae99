#pragma once

#include "core/updatable.h"
#include "engine/scene/component.h"

namespace engine {
class Body;
class BoxCollider;
} // namespace engine

class Standable;

/// A block or a box: something with a body that floats, rides platforms and hands on to them whatever stands on it.
class BaseMapObject : public engine::Component, public IUpdatable {
public:
    static void describe(engine::Type<BaseMapObject>& type);

    bool CanUpdate() const override { return activeAndEnabled(); }
    void UpdateM() override {}
    void FixedUpdateM() override;

    const engine::Ref<engine::Body>& Rb2d() const { return rb2d; }
    const engine::Ref<engine::BoxCollider>& Collider() const { return objCollider; }
    float MaxSpeed() const { return baseMaxSpeed * maxSpeedModifier; }

    virtual void EnterObject(engine::Object& other);
    virtual void ExitObject(engine::Object& other);
    /// Gets off its platform, with all that it handed on.
    void unattach() { unatttachChild(false); }
    void unatttachChild(bool destroying);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { unatttachChild(true); }
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override { onCollisionEnter(collision); }
    void onCollisionExit(const engine::Collision& collision) override;

    engine::Ref<Standable> AttachedPlatform;
    /// It has moved during this physics step.
    bool Dirty = false;

protected:
    virtual void WaterFixedUpdate();
    /// Makes it solid for a cat that comes down on it from above `height`, and passable otherwise.
    void chooseLayer(float height, bool canCarryCat = true);

    bool _affectedByWater = false;
    bool touchPlayer = false;
    engine::Ref<engine::Body> rb2d;
    engine::Ref<engine::BoxCollider> objCollider;

private:
    engine::Vec2 lastPos{0};
    /// What it has handed on to its platform.
    std::vector<engine::Ref<engine::Object>> childList;
    bool isInWater = false;
    float baseMaxSpeed = 10;
    float maxSpeedModifier = 1;
};
