#pragma once

#include "engine/physics/body.h"

namespace engine {

/// A rail through its object's position, which holds one body and can drive it along.
class SliderJoint : public Component {
public:
    /// How near and how far along the rail the body may be.
    struct Limits {
        float lower = 0;
        float upper = 1;

        static void describe(Type<Limits>& type) { type.field("lower", &Limits::lower).field("upper", &Limits::upper); }
    };

    struct Motor {
        /// Units per second; a negative speed draws the body towards the lower limit.
        float speed = 0;
        float maxForce = 10000;

        static void describe(Type<Motor>& type) {
            type.field("speed", &Motor::speed).field("maxForce", &Motor::maxForce);
        }
    };

    static void describe(Type<SliderJoint>& type);

    /// The rail's direction in degrees, in the object's own space: mirroring the object turns the rail round.
    float angle = 0;
    Limits limits;
    Motor motor;
    Ref<Body> connectedBody;

    /// The rail's direction in the world.
    Vec2 axis() const;
    /// How far along the rail the body is; 0 without one.
    float translation() const;

    void validate() const override;
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
