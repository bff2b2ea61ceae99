/*
 * Runs a spring arm in a loop of two phases. While idle, the slider joint's motor draws the block
 * in, and update() only watches how far away it is. Once the block is close enough, the plate is
 * pressed and its timer, not the physics, places the block until the time has run out. The arm's
 * two pieces are fitted to the current reach each frame. setPush() relies on the references that
 * start() fetches.
 */
#include "world/machines/shooter_block.h"

#include "world/switches/pressure_plate.h"
#include "world/tags.h"

using engine::Vec3;

namespace {

constexpr float kFullReach = 1;          // units
// The reach is measured from a simulated body, so it needn't meet the limit exactly: with a lower
// limit of 0.2, anything up to 0.2101 counts as drawn in.
constexpr float kDrawnInSlack = 0.0101f; // units
/// So that nothing holds the block back on its way out.
constexpr float kShootingMass = 10000;
constexpr Vec3 kHeadOffset{-0.075f, 0, 3};

} // namespace

void ShooterBlock::describe(engine::Type<ShooterBlock>& type) {
    type.field("handHead", &ShooterBlock::handHead)
        .field("handBody", &ShooterBlock::handBody)
        .field("shooterSprites", &ShooterBlock::shooterSprites)
        .field("mass", &ShooterBlock::mass);
}

void ShooterBlock::validate() const {
    const auto plate = get<PressurePlate>();
    if (!plate || plate->activeType != PressurePlate::ActiveType::time || plate->closeTime <= 0)
        throw std::runtime_error("a spring arm needs a PressurePlate in time mode with a closeTime above 0");
    if (!get<engine::SliderJoint>() || !handHead || !handBody)
        throw std::runtime_error("a spring arm needs a SliderJoint, a handHead and a handBody");
}

void ShooterBlock::start() {
    sj = get<engine::SliderJoint>();
    pp = get<PressurePlate>();
    jmSpeed = sj->motor.speed;
    sign = object().child(0)->local().position.x >= 0 ? 1 : -1;
    placeArm(kFullReach);
}

void ShooterBlock::setPush(engine::Object& block) {
    pushBlock = &block;
    block.setParent(&object());
    block.setLocalPosition({sign * kFullReach, 0, 0});
    // Has to come before setState(), which sets the mass of the connected body.
    sj->connectedBody = block.get<engine::Body>();
    setState(ShooterState::idle);
}

void ShooterBlock::setState(ShooterState next) {
    state = next;
    const bool shooting = state == ShooterState::shooting;
    // The motor rests while update() sets the position itself, or the two would pull against each
    // other.
    sj->motor.speed = shooting ? 0 : jmSpeed;
    if (sj->connectedBody) sj->connectedBody->setMass(shooting ? kShootingMass : mass);
    if (const auto sr = get<engine::SpriteRenderer>(); sr && shooterSprites.size() >= 2)
        sr->sprite = shooterSprites[shooting];
    if (shooting) pp->press(true);
}

void ShooterBlock::update() {
    if (!pushBlock) return;
    float reach = glm::distance(pushBlock->xy(), xy());
    if (state == ShooterState::shooting) {
        const float left = std::max(pp->getTimerRate(), 0.f);
        if (left == 0) setState(ShooterState::idle);
        // At 1 the block is at the lower limit, at 0 at full reach. With a limit of 0.2 and half
        // of the time left, the reach is 0.6.
        reach = glm::mix(kFullReach, sj->limits.lower, left);
        // Through the world, since a platform that the block has touched may have become its parent.
        pushBlock->setXy(object().world().apply(engine::Vec2(sign * reach, 0)));
    } else if (reach < sj->limits.upper && reach <= sj->limits.lower + kDrawnInSlack) {
        setState(ShooterState::shooting);
    }
    placeArm(reach);
}

void ShooterBlock::placeArm(float reach) {
    handHead->setLocalPosition({sign * (reach + kHeadOffset.x), 0, kHeadOffset.z});
    // Centred at half the reach and stretched by all of it, the body spans the gap from the base
    // to the head: a reach of 1 puts its centre at 0.5.
    handBody->setLocal({{sign * reach / 2, 0, kHeadOffset.z}, 0, {reach, 1}});
}

void TimeBlockTrigger::onTriggerEnter(engine::Collider& other) {
    // The tag is tested first, so something else that comes in doesn't use up the only turn.
    if (other.object().tag == tags::kObject && !std::exchange(toke, true)) sb->setPush(other.object());
}
