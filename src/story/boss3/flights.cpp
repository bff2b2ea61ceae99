// The attacks that move the god: the arc of the delayed shot, and the dash.

#include "engine/graphics/particles.h"
#include "engine/math/easing.h"
#include "story/boss3/controller.h"
#include "story/fight.h"
#include "world/objects/mover.h"

using engine::Vec2;

namespace {

constexpr float kWarningAhead = 6.4f; // units
constexpr float kAimSpeed = 4;        // units per second
constexpr float kAimingShare = 0.5f;  // of the warning; the rest is for getting out of the way
constexpr float kCreep = 0.15f;       // of the dash's pace, during the warning

} // namespace

// The arc starts from the old targetPos, so the wait before it has to have left his resting point
// there. crossDirection is a quarter turn of the line back to the god, flipped so that its y is
// never negative: back = (-0.8, 0.6) gives (0.6, 0.8), and (0.8, 0.6) gives (-0.6, 0.8).
void Boss3Contoller::changeDelayShoot(float x, float y) {
    changeState(Boss3State::delayShoot);
    initPos = std::exchange(targetPos, {x, y});
    const Vec2 back = engine::normalized(godObject->xy() - targetPos);
    crossDirection = Vec2(back.y, -back.x) * (back.x > 0 ? -1.f : 1.f);
    delayShootPivot = 0;
    // Spreads the shots evenly and keeps `clamp` seconds free at both ends, so delayShootAmount
    // has to be above 1. A flight of 3 s with a clamp of 0.5 and 5 shots has them due at 0.5, 1,
    // 1.5, 2 and 2.5.
    delayShootTimeStep = (delayShootMoveTime - 2 * clamp) / static_cast<float>(delayShootAmount - 1);
}

void Boss3Contoller::updateDelayShoot() {
    stateTimer = std::min(stateTimer + engine::deltaTime(), delayShootMoveTime);
    const float t = stateTimer / delayShootMoveTime;
    const Vec2 along = glm::mix(initPos, targetPos, engine::clamp01(Mover::ParametricBlend(t)));
    godObject->setPosition({along + crossDirection * Mover::sinEase(t) * curveLength, 0});

    const float due = clamp + delayShootTimeStep * static_cast<float>(delayShootPivot);
    if (delayShootPivot < delayShootAmount && stateTimer > due) {
        ++delayShootPivot;
        shootChaser();
    }
    if (stateTimer >= delayShootMoveTime) endDelayShoot();
}

void Boss3Contoller::updateDelayShootEye() {
    stateTimer += engine::deltaTime();
    if (fight::lapse(stateTimer, delayShootEyeTimeStep)) shootChaser();
}

void Boss3Contoller::changeDush() {
    changeState(Boss3State::dush);
    dushing = false;
    dushSpeed = dushBaseSpeed;
    dushSide = getSign();
    placeDushWarning();
    dushWaitEffect->object().setAngle(dushSide > 0 ? 180 : 0);
    dushWaitEffect->play();
    _dushPrepareSound.Play();
}

void Boss3Contoller::updateDush() {
    const float elapsed = engine::deltaTime();
    stateTimer += elapsed;
    if (!dushing && stateTimer >= dushWaitTime) {
        dushing = true;
        // Carries the overshoot into the dash, so that a slow frame does not lengthen it.
        stateTimer -= dushWaitTime;
        dushWaitEffect->stop();
        _dushAttackSound.Play();
    } else if (!dushing && stateTimer < kAimingShare * dushWaitTime) {
        // With a dushWaitTime of 1 he follows the cat's height for 0.5 s, by 2 units at most.
        // After that his height is settled and the warning stays where it is.
        const Vec2 god = godObject->xy();
        godObject->setXy({god.x, engine::moveTowards(god.y, fight::cat().xy().y, kAimSpeed * elapsed)});
        placeDushWarning();
    }

    const float pace = dushing ? 1 : kCreep;
    // The pace counts twice during the warning: it slows the gain in speed here and the step
    // below. The speed gained is kept for the dash.
    dushSpeed = std::min(dushSpeed + pace * dushAcceleration * elapsed, dushMaxSpeed);
    godObject->move(dushDirection * dushSpeed * elapsed * pace * static_cast<float>(dushSide));
    if (dushing && stateTimer > dushTime) endDush();
}

void Boss3Contoller::placeDushWarning() const {
    dushWaitEffect->object().setXy(godObject->xy() - Vec2(kWarningAhead * static_cast<float>(dushSide), 0));
}
