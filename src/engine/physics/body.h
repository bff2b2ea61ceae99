#pragma once

#include "engine/physics/query.h"

namespace engine {

/// Makes one moving thing of the colliders on its object and below. Its position is simply its object's.
class Body : public Component {
public:
    enum class Kind {
        /// Falls, is pushed and is stopped by solid things.
        Dynamic,
        /// Goes where it is put or where its velocity takes it, and pushes dynamic bodies aside.
        Kinematic,
        Static,
    };
    friend constexpr auto enumNames(Kind) { return std::array{"Dynamic", "Kinematic", "Static"}; }

    static void describe(Type<Body>& type);

    Kind kind() const { return motion; }
    void setKind(Kind kind) { motion = kind; }
    Vec2 velocity() const { return pace; }
    void setVelocity(Vec2 velocity) { pace = velocity; }
    float gravityScale() const { return weight; }
    void setGravityScale(float scale) { weight = scale; }
    float mass() const { return kilograms; }
    void setMass(float mass) { kilograms = mass; }
    float linearDamping() const { return drag; }
    void setLinearDamping(float damping) { drag = damping; }
    float angularDamping() const { return spinDrag; }
    void setAngularDamping(float damping) { spinDrag = damping; }
    /// Acts throughout the next step.
    void addForce(Vec2 newtons) { force += newtons; }

    /// Sweeps its solid colliders, and fills `hits` with what they would meet, nearest first. Gives how many it filled.
    /// What it already overlaps is met at distance 0, unless it is sliding along that or on its way out. Only the
    /// filter hides things from a cast; `Physics::ignoreCollision` doesn't.
    std::size_t cast(Vec2 direction, float distance, const Filter& filter, std::span<Hit> hits) const;

    void validate() const override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class Solver;
    friend class Contacts;

    Kind motion = Kind::Dynamic;
    float kilograms = 1;
    float weight = 1;
    float drag = 0;
    float spinDrag = 0.05f;
    bool fixedRotation = true;
    bool freezeX = false;
    bool freezeY = false;
    /// A kinematic body collides only with dynamic ones. With this it is told of every solid thing that it touches.
    bool touchesAll = false;

    Vec2 pace{0};
    Vec2 force{0};
};

} // namespace engine
