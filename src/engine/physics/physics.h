#pragma once

#include "engine/base/service.h"
#include "engine/physics/slider_joint.h"

namespace engine {

/// Moves the bodies, tells components what their colliders touch, and answers what lies where.
class Physics : public Service<Physics> {
public:
    /// A collider's edge, for drawing.
    struct Outline {
        Ref<Collider> collider;
        /// A closed loop.
        std::vector<Vec2> points;
    };

    Physics();
    ~Physics();

    Vec2 gravity() const { return {0, -9.81f}; }

    /// The nearest thing along a ray. What the ray starts in is met at distance 0.
    Hit raycast(Vec2 origin, Vec2 direction, float distance, const Filter& filter = {});
    /// Of the colliders at that point, triggers included, the one nearest to the viewer.
    Ref<Collider> overlapPoint(Vec2 point, LayerMask layers = kAllLayers);
    /// Lets two colliders pass through each other unnoticed, or ends that. It holds while either is switched off.
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    std::vector<Outline> outlines();

    /// For the engine to drive: one step of the world, and then its contacts.
    void step(float seconds);

private:
    friend class Body;
    friend class Collider;
    friend class SliderJoint;

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Body& body);
    void remove(Body& body);
    void add(SliderJoint& slider);
    void remove(SliderJoint& slider);
    void markStale(Collider& collider);
    void markCollidersStale(const Body& body);
    /// Catches up with the colliders that have moved or changed.
    void refresh();
    std::size_t cast(const Body& body, Vec2 direction, float distance, const Filter& filter, std::span<Hit> hits);

    struct State;
    std::unique_ptr<State> state;
};

inline Physics& physics() {
    return Physics::current();
}

} // namespace engine
