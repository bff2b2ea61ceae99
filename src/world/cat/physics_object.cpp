/*
 * Moves a body by casting ahead of it and stopping a small gap short of what it meets. UpdateM
 * refreshes the target velocity once a frame; FixedUpdateM applies gravity and steering in each
 * physics step, then moves along the ground, vertically and by the force move. The ground normal
 * found by a vertical move sets the slope for the next step's sideways move.
 */
#include "world/cat/physics_object.h"

#include "engine/physics/physics.h"
#include "world/tags.h"

using engine::Collider;
using engine::Hit;
using engine::Ref;
using engine::Vec2;

namespace {

/// A move no longer than this is made without a cast.
constexpr float minMoveDistance = 0.001f;
/// The gap that is left before a surface.
constexpr float shellRadius = 0.01f;

/// Solid for other bodies, but never for the cat's casts.
constexpr int kUnseenLayer = 13;
/// How quickly steering takes hold in the air, for each unit per second of the target speed.
constexpr float kAirControl = 4;
constexpr float kWaterRebound = 1.2f;
constexpr float kGroundDecayFactor = 5;

} // namespace

void PhysicsObject::describe(engine::Type<PhysicsObject>& type) {
    type.field("minGroundNormalY", &PhysicsObject::minGroundNormalY)
        .field("gravityModifier", &PhysicsObject::gravityModifier)
        .field("maxDistance", &PhysicsObject::maxDistance)
        .field("ignoreLayer", &PhysicsObject::ignoreLayer)
        .field("noChangeOnAir", &PhysicsObject::noChangeOnAir)
        .field("_forceLerp", &PhysicsObject::_forceLerp)
        .field("_forceDrag", &PhysicsObject::_forceDrag)
        .field("waterGravityMaxSpeed", &PhysicsObject::waterGravityMaxSpeed);
}

void PhysicsObject::onEnable() {
    rb2d = get<engine::Body>();
    // Built here, so a change to ignoreLayer takes effect the next time the object is enabled.
    contactFilter = {.layers = engine::allLayersBut(kPassableLayer, kUnseenLayer, ignoreLayer)};
}

void PhysicsObject::UpdateM() {
    SetTargetVelocity(Vec2(0));
    if (CanMove()) ComputeVelocity();
}

void PhysicsObject::FixedUpdateM() {
    if (!CanMove()) return;
    const float seconds = engine::clock().step();
    // Nothing would ever brake the speed that a knock has given the physics body.
    if (rb2d) rb2d->setVelocity(Vec2(0));

    if (!std::exchange(velocityForceUpdate, false)) applyGravity(seconds);
    steer(seconds);
    // Ground holds for one step after the last contact: met in step 5, it still counts in step 6
    // and is cleared in step 7. Steering has already run by then and still sees it.
    if (!std::exchange(jumpFrameSkip, false)) SetIsGrounded(false);

    const Vec2 travel = Velocity() * seconds;
    // The normal turned by a quarter: (0, 1) gives (1, 0), and a slope with normal (-0.6, 0.8)
    // gives (0.8, 0.6), uphill to the right.
    const Vec2 alongGround = gravityModifier > 0 ? Vec2(groundNormal.y, -groundNormal.x) : Vec2(1, 0);
    move(alongGround * travel.x, Heading::Horizontal, _phyObjData.velocity);
    // Must come before the next call: a block just added to slippingThrough does not overlap her
    // yet and would be dropped at once.
    stopSlipping();
    slipIntoWhatIsAbove(travel.y + forceMove.y * seconds);
    move({0, travel.y}, Heading::Vertical, _phyObjData.velocity);
    move(forceMove * seconds, Heading::Vertical, forceMove);
    decayForceMove(seconds);
}

void PhysicsObject::Load() {
    // Without a Save before it, the copy loaded next has canMove false, and the body makes no
    // moves.
    Reset();
    _phyObjData = _phyObjData_Save;
}

void PhysicsObject::Reset() {
    jumpFrameSkip = false;
    groundNormal = Vec2(0);
}

void PhysicsObject::setTargetVelocity(Vec2 velocity, bool /*forceUpdate*/) {
    SetVelocity(velocity);
    velocityForceUpdate = true;
}

void PhysicsObject::addVelocity(Vec2 change, bool /*forceUpdate*/) {
    SetVelocity(Velocity() + change);
    velocityForceUpdate = true;
}

void PhysicsObject::applyGravity(float seconds) {
    const Vec2 pull = gravityModifier * engine::physics().gravity() * seconds;
    // The water limit bounds the pull, not the speed: with a limit of 2, a speed of -1.9 and a
    // pull of -0.3 give -2, while -5 is left as it is.
    if (!InWater() || waterGravityMaxSpeed < 0)
        SetVelocity(Velocity() + pull);
    else if (VelocityY() > -waterGravityMaxSpeed)
        SetVelocityY(std::max(VelocityY() + pull.y, -waterGravityMaxSpeed));
}

void PhysicsObject::steer(float seconds) {
    float& speed = _phyObjData.velocity.x;
    const float target = TargetVelocity().x;
    // In the air a speed beyond the target in the same direction is kept: 8 stays 8 at a target of
    // 5. Otherwise it is mixed towards the target; at a step of 0.02 the share is smoothstep(0.4)
    // = 0.352, so 0 becomes 1.76. A target of 0 gives a share of 0, and her drift stays.
    const bool outrunsTarget = speed * target > 0 && std::abs(speed) > std::abs(target);
    if (noChangeOnAir)
        SetVelocity(TargetVelocity());
    else if (IsGrounded())
        speed = target;
    else if (!outrunsTarget)
        speed = glm::mix(speed, target, glm::smoothstep(0.f, 1.f, std::abs(target) * seconds * kAirControl));
}

void PhysicsObject::move(Vec2 displacement, Heading heading, Vec2& velocity) {
    const float length = glm::length(displacement);
    if (length == 0) return;

    float distance = length;
    const bool casts = rb2d && length > minMoveDistance;
    const std::size_t count = casts ? rb2d->cast(displacement, length + shellRadius, contactFilter, hitBuffer) : 0;
    for (const Hit& hit : std::span(hitBuffer).first(count)) {
        Vec2 normal = hit.normal;
        if (normal.y > minGroundNormalY) {
            SetIsGrounded(true);
            jumpFrameSkip = true;
            if (heading == Heading::Vertical) {
                groundNormal = normal;
                // Keeps a landing on a slope from changing her sideways speed.
                normal.x = 0;
            }
        }
        // Takes out just the part that runs into the surface. In water 1.2 times that part goes,
        // so falling at -2 onto a flat floor becomes rising at 0.4.
        if (const float into = glm::dot(velocity, normal); into < 0)
            velocity -= normal * into * (InWater() ? kWaterRebound : 1);
        // Drops below 0 when she is already inside the gap; she then stays put and is not pushed
        // back.
        distance = std::min(distance, hit.distance - shellRadius);
    }

    if (maxDistance > 0) distance = std::min(distance, maxDistance);
    if (distance > 0) object().move(displacement / length * distance);
}

void PhysicsObject::decayForceMove(float seconds) {
    const float factor = IsGrounded() ? kGroundDecayFactor : 1;
    // With the default rates and a step of 0.02, a force move of 2 falls to 1.958 in the air and
    // to 1.79 on the ground.
    forceMove *= 1 - glm::clamp(factor * _forceLerp, 0.f, 1.f);
    const float length = glm::length(forceMove);
    const float loss = factor * _forceDrag * seconds;
    forceMove = length <= loss ? Vec2(0) : forceMove * (1 - loss / length);
}

// A passable block is hidden only from the casts. The physics body still touches it, which is how a box gets pushed
// from the side; but from below that touch would hold the cat back, so there it is given up until she is through.
void PhysicsObject::slipIntoWhatIsAbove(float rise) {
    const Ref<Collider> own = rise > 0 ? get<Collider>() : nullptr;
    if (!rb2d || !own) return;
    const std::size_t count = rb2d->cast({0, 1}, rise + shellRadius, {engine::layerBit(kPassableLayer)}, hitBuffer);
    for (const Hit& hit : std::span(hitBuffer).first(count)) {
        if (hit.collider->object().tag != tags::kObject || std::ranges::count(slippingThrough, hit.collider) > 0)
            continue;
        engine::physics().ignoreCollision(*own, *hit.collider);
        slippingThrough.push_back(hit.collider);
    }
}

void PhysicsObject::stopSlipping() {
    std::erase_if(slippingThrough, [&](const Ref<Collider>& other) {
        if (!other) return true;
        const Ref<Collider> own = get<Collider>();
        // Contact comes back once the block has left the passable layer or she no longer overlaps
        // it.
        if (other->object().layer == kPassableLayer && own->bounds().overlaps(other->bounds())) return false;
        engine::physics().ignoreCollision(*own, *other, false);
        return true;
    });
}
