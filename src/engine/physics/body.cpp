/*
 * Lets a body take part in the physics for as long as it is enabled, and hands its casts on with
 * itself as the thing that is swept.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"

namespace engine {

void Body::describe(Type<Body>& type) {
    // Several names here differ from the members behind them: "kind" is motion, "gravityScale" is
    // weight and "linearDamping" is drag.
    type.field("kind", &Body::motion)
        .field("mass", &Body::kilograms)
        .field("gravityScale", &Body::weight)
        .field("linearDamping", &Body::drag)
        .field("angularDamping", &Body::spinDrag)
        .field("fixedRotation", &Body::fixedRotation)
        .field("freezeX", &Body::freezeX)
        .field("freezeY", &Body::freezeY)
        .field("touchesAll", &Body::touchesAll);
}

std::size_t Body::cast(Vec2 direction, float distance, const Filter& filter, std::span<Hit> hits) const {
    return physics().cast(*this, direction, distance, filter, hits);
}

void Body::validate() const {
    if (kilograms <= 0) throw std::runtime_error("a body's mass must be above 0");
}

void Body::onEnable() {
    physics().add(*this);
}

void Body::onDisable() {
    physics().remove(*this);
}

} // namespace engine
