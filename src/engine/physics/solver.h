#pragma once

#include "engine/physics/slider_joint.h"

#include <box2d/box2d.h>

#include <unordered_map>

namespace engine {

/// Box2D's copy of the bodies and solid colliders. It is brought in line before each step and read back after it, so
/// the components hold the only state that anyone else sees.
class Solver : private b2ContactListener {
public:
    Solver();

    void add(Body& body);
    void remove(const Body& body);
    void add(SliderJoint& slider);
    void remove(const SliderJoint& slider);
    /// Adds the collider or brings it up to date.
    void place(Collider& collider, Body* body, std::span<const Shape> shapes);
    void remove(const Collider& collider);

    void step(float seconds, Vec2 gravity);

private:
    struct Mover {
        Body* body;
        b2Body* copy;
        /// Holds a body with one frozen axis to the other.
        b2Joint* guide = nullptr;
        /// Its object's place before the step.
        Transform start;
    };

    struct Fixture {
        /// In its body's space.
        Shape shape;
        b2Fixture* copy;
    };

    struct Solid {
        Body* body = nullptr;
        /// The body's copy, or a static one of its own.
        b2Body* holder = nullptr;
        std::vector<Fixture> fixtures;
    };

    struct Rail {
        SliderJoint* slider;
        b2PrismaticJoint* joint = nullptr;
        /// What the joint was made for.
        Body* body = nullptr;
        Vec2 origin{0};
        Vec2 axis{0};
    };

    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

    b2Body* createBody();
    b2Body* copyOf(const Body* body) const;
    b2PrismaticJoint* createRail(b2Body* body, Vec2 origin, Vec2 axis);
    void release(Solid& solid);
    void release(Rail& rail);
    void prepare(Mover& mover);
    void prepare(Rail& rail);
    void readBack();

    b2World world{b2Vec2_zero};
    /// What rails are fixed to.
    b2Body* ground;
    std::vector<Mover> movers;
    /// By their collider's serial. Hashed, since a moving collider is looked up each step and a tree of them would be
    /// a chain of cache misses.
    std::unordered_map<int, Solid> solids;
    std::vector<Rail> rails;
    /// The movers that the step has moved, each with its depth in the tree.
    std::vector<std::pair<int, const Mover*>> moved;
};

} // namespace engine
