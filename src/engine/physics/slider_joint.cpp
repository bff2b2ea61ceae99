/*
 * Works out where a rail points and how far its body is along it, and keeps the slider registered
 * while it is enabled. The solver reads the fields anew before each step, so changing them needs
 * no further call.
 */
#include "engine/physics/slider_joint.h"

#include "engine/physics/physics.h"

namespace engine {

void SliderJoint::describe(Type<SliderJoint>& type) {
    type.field("angle", &SliderJoint::angle)
        .field("limits", &SliderJoint::limits)
        .field("motor", &SliderJoint::motor)
        .field("connectedBody", &SliderJoint::connectedBody);
}

Vec2 SliderJoint::axis() const {
    // Scaling comes before turning, so that it acts in the object's own space. Angle 0 with scale
    // (-2, 1) gives (-2, 0), normalized to (-1, 0).
    return normalized(rotated(direction(angle) * object().world().scale, object().angle()));
}

float SliderJoint::translation() const {
    return connectedBody ? glm::dot(connectedBody->xy() - xy(), axis()) : 0;
}

void SliderJoint::validate() const {
    if (limits.lower > limits.upper) throw std::runtime_error("a slider's lower limit lies above its upper one");
}

void SliderJoint::onEnable() {
    physics().add(*this);
}

void SliderJoint::onDisable() {
    physics().remove(*this);
}

} // namespace engine
