#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

#include <span>

namespace engine {

class Body;

struct ContactPoint {
    Vec2 point;
    /// Points out of the other collider, towards the one that is told.
    Vec2 normal;
};

struct Collision {
    Collider& other;
    /// The highest first; none in an exit.
    std::span<const ContactPoint> contacts;
};

/// An object's outline: solid, or a trigger that only notices. The components on its own object hear of its contacts.
class Collider : public Component {
public:
    static void describe(Type<Collider>& type);

    bool isTrigger() const { return trigger; }
    void setTrigger(bool on);
    /// In the object's own space.
    Vec2 offset() const { return shift; }
    void setOffset(Vec2 offset);
    float friction() const { return grip; }
    void setFriction(float friction);

    /// The upright rectangle around it in the world, also while it is switched off.
    virtual Rect bounds() const;
    /// The nearest enabled body on its object or above. Without one it is static, though it may still be moved.
    Ref<Body> body() const;
    /// Adds what it is made of, as it now lies in the world.
    virtual void addShapes(std::vector<Shape>& shapes) const = 0;
    /// For a collider made of cells, their size: each cell that is touched gives a contact point. Otherwise 0.
    virtual float cellSize() const { return 0; }

    void onEnable() override;
    void onDisable() override;
    void onMoved() override { changed(); }

protected:
    void changed();

private:
    friend class Physics;
    friend class Space;
    friend class Solver;
    friend class Contacts;

    bool ignores(const Collider& other) const;

    bool trigger = false;
    Vec2 shift{0};
    float grip = 0.4f;

    /// Counts up in the order in which colliders were first enabled, which is the order their contacts are told in.
    int serial = 0;
    bool stale = false;
    /// `body()` as it was when objects had last changed parents so many times; a body coming or going above the
    /// collider forgets it. Looking it up walks every component above, and most colliders keep their body for good.
    Body* carrier = nullptr;
    std::uint64_t carrierChanges = kUnknown;
    static constexpr std::uint64_t kUnknown = ~std::uint64_t{0};
    std::vector<Ref<Collider>> ignored;
};

/// A rectangle that follows its object's scale and rotation.
class BoxCollider : public Collider {
public:
    static void describe(Type<BoxCollider>& type);

    /// In the object's own space.
    Vec2 size() const { return extent; }
    void setSize(Vec2 size);

    void validate() const override;
    Rect bounds() const override { return shape().bounds(); }
    void addShapes(std::vector<Shape>& shapes) const override { shapes.push_back(shape()); }

private:
    Shape shape() const;

    Vec2 extent{1};
};

/// A circle that grows with the larger of its object's scales.
class CircleCollider : public Collider {
public:
    static void describe(Type<CircleCollider>& type);

    float radius() const { return reach; }
    void setRadius(float radius);

    void validate() const override;
    void addShapes(std::vector<Shape>& shapes) const override;

private:
    float reach = 0.5f;
};

/// The tiles of its object's `Tilemap`, merged into few rectangles.
class TilemapCollider : public Collider {
public:
    void validate() const override;
    void awake() override;
    void addShapes(std::vector<Shape>& shapes) const override;
    float cellSize() const override;
};

} // namespace engine
