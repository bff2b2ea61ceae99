#pragma once

#include "core/activable.h"
#include "core/updatable.h"
#include "engine/physics/body.h"

class BaseMapObject;

/// A platform that carries its riders by making them its children, and may let things through from below.
class Standable : public engine::Component, public IUpdatable, public IActivable {
public:
    static void describe(engine::Type<Standable>& type);

    bool CanUpdate() const override { return activeAndEnabled(); }
    void UpdateM() override {}
    void FixedUpdateM() override;

    void Activate(bool on) override;
    /// As `Activate`, also where switches aren't obeyed.
    void ForceActiveStandable(bool on);

    /// Something touches it, or touches one of its riders. Gives whether that has now become a rider.
    bool EnterObject(engine::Object& other);
    void ExitObject(engine::Object& other);
    void UnattachAll();

    /// Whether a body is to be held by the platform's top rather than pass through. `offset` lowers its feet.
    bool onAbove(const engine::Ref<engine::Body>& body, const engine::Ref<engine::Collider>& collider,
                 engine::Vec2 velocity, float offset) const;

    void validate() const override;
    void awake() override { myCollider = get<engine::Collider>(); }
    void start() override;
    void onEnable() override { Dirty = true; }
    void onDisable() override { Dirty = false; }
    void onDestroy() override;
    void onCollisionEnter(const engine::Collision& collision) override { EnterObject(collision.other.object()); }
    void onCollisionStay(const engine::Collision& collision) override { EnterObject(collision.other.object()); }
    void onCollisionExit(const engine::Collision& collision) override { ExitObject(collision.other.object()); }

    /// It takes riders and decides what passes through it.
    bool activing = true;
    /// It has moved since it last decided which blocks and boxes pass through it.
    bool Dirty = false;

protected:
    engine::Ref<engine::Collider> myCollider;
    /// How far it moved in the last frame.
    engine::Vec2 targetVelocity{0};

private:
    bool EnterPlayer(engine::Object& cat);
    bool EnterMapObject(const engine::Ref<BaseMapObject>& rider);
    void releaseCat();
    bool carries(const engine::Object& other) const { return other.parent() == &object(); }
    void letCatThrough();
    void letThrough(const BaseMapObject& other);

    /// It is one-way.
    bool jumpOver = false;
    bool canUseActive = true;

    std::vector<engine::Ref<BaseMapObject>> childObjList;
    engine::Ref<engine::Object> ridingCat;
};
