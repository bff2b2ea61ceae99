/*
 * Runs a loop of waiting and attacking: after each gap chooseAttack picks one of three attacks,
 * and that attack's update method sets the type back to wait when its time is up. The gap and the
 * attacks share attackTimer, which works because one of them runs at a time. The wind acts through
 * the cat's continuedMovement, the drop creates objects above the view, and the laser goes through
 * steps of its own while its shooter keeps to the view's left edge.
 */
#include "story/boss3/attack_cycler.h"

#include "engine/animation/animator.h"
#include "engine/base/dice.h"
#include "engine/graphics/camera.h"
#include "engine/math/easing.h"
#include "engine/scene/stage.h"
#include "story/fight.h"

using engine::Camera;
using fight::lapse;

namespace {

// Units.
constexpr float kDropAboveView = 0.25f;
// With the camera at x 10 and half a view of 8, the shooter stands at 10 - 8 + 0.8 = 2.8.
constexpr float kLaserInset = 0.8f;
constexpr float kLaserAboveCat = 0.3f;

} // namespace

void Boss3::describe(engine::Type<Boss3>& type) {
    type.field("attackGapTime", &Boss3::attackGapTime);
    type.field("fanPower", &Boss3::fanPower).field("fanDuration", &Boss3::fanDuration);
    type.field("dropObject", &Boss3::dropObject).field("dropDuration", &Boss3::dropDuration);
    type.field("dropAttackTime", &Boss3::dropAttackTime);
    type.field("laserShooter", &Boss3::laserShooter).field("laserFollowSpeed", &Boss3::laserFollowSpeed);
    type.field("laserWaitTime", &Boss3::laserWaitTime).field("laserReadyTime", &Boss3::laserReadyTime);
    type.field("laserDuration", &Boss3::laserDuration);
}

void Boss3::validate() const {
    if (!dropObject || !laserShooter) throw std::invalid_argument("Boss3 needs a dropObject and a laserShooter");
}

// Read once, so a view that changes its size later is not followed.
void Boss3::start() {
    camBorder = Camera::main()->halfSize();
}

void Boss3::update() {
    attackTimer += engine::deltaTime();
    switch (attackType) {
    case AttackType::wait: chooseAttack(); break;
    case AttackType::fan: updateFan(); break;
    case AttackType::drop: updateDrop(); break;
    case AttackType::laser: updateLaser(); break;
    }
    // Done in every state, so that the shooter is already in place when its attack begins. Only x
    // follows the camera; the height is kept from the last aiming.
    laserPos.x = Camera::main()->xy().x - camBorder.x + kLaserInset;
    laserShooter->object().setPosition({laserPos, 0});
}

// Works in physics steps, so the share closed does not depend on the frame rate. At 0.05 a gap of
// 4 units shrinks by 0.2, then by 0.19. From Ready on the height is frozen, and the cat can leave
// the line of fire.
void Boss3::fixedUpdate() {
    if (attackType == AttackType::laser && laserActiveType == LaserStep::Aiming)
        laserPos.y = glm::mix(laserPos.y, fight::cat().xy().y + kLaserAboveCat, engine::clamp01(laserFollowSpeed));
}

void Boss3::chooseAttack() {
    constexpr std::array kAttacks{AttackType::fan, AttackType::drop, AttackType::laser};

    if (!lapse(attackTimer, attackGapTime)) return;
    // Rolls again until the attack differs from the last. lastType begins as wait, so the first
    // roll may be any of the three, and later ones have two to choose from.
    do attackType = kAttacks[engine::random().index(kAttacks.size())];
    while (attackType == lastType);
    lastType = attackType;
    // The wind is set once and blows until updateFan clears it. The other two need no start of
    // their own.
    if (attackType == AttackType::fan) fight::cat().continuedMovement = fanPower;
}

void Boss3::updateFan() {
    if (!lapse(attackTimer, fanDuration)) return;
    fight::cat().continuedMovement = {0, 0};
    attackType = AttackType::wait;
}

// Two timers run here: one spaces the drops, the other ends the attack. dropAttackTimer is not
// cleared at the end, so what it holds counts towards the first drop of the next round.
void Boss3::updateDrop() {
    dropAttackTimer += engine::deltaTime();
    if (lapse(dropAttackTimer, dropAttackTime)) {
        // With half a view of 8 by 4.5, x lies from -8 to 8 and y is 4.75 above the camera's
        // centre.
        const engine::Vec2 offset(engine::random().range(-camBorder.x, camBorder.x), camBorder.y + kDropAboveView);
        engine::stage().instantiate(*dropObject, engine::Vec3(Camera::main()->xy() + offset, 0));
    }
    if (lapse(attackTimer, dropDuration)) attackType = AttackType::wait;
}

// One step at most is taken in a frame. The step goes back to Aiming before the attack ends, so
// the next laser starts from the beginning.
void Boss3::updateLaser() {
    if (laserActiveType == LaserStep::Aiming && lapse(attackTimer, laserWaitTime)) {
        laserActiveType = LaserStep::Ready;
        laserShooter->play("Boss3_laser");
    } else if (laserActiveType == LaserStep::Ready && lapse(attackTimer, laserReadyTime)) {
        laserActiveType = LaserStep::Firing;
        laserShooter->play("Boss3_laser_shoot");
    } else if (laserActiveType == LaserStep::Firing && lapse(attackTimer, laserDuration)) {
        laserActiveType = LaserStep::Aiming;
        laserShooter->play("Boss3_laser_stop");
        attackType = AttackType::wait;
    }
}
