/*
 * Runs one stage per frame: a slide from initialPos by moveInPosOffset, then a wait, then a flight
 * that is either free or timed. The setters return the mover so that calls can be chained. A chase
 * target turns the picture during the slide and redirects the speed during the wait, but no longer
 * steers the flight. A timed flight ends by notifying callBackObject and destroying the object.
 */
#include "world/objects/mover.h"

#include "engine/graphics/camera.h"
#include "engine/math/easing.h"

#include <numbers>

using engine::Vec2;
using engine::Vec3;

namespace {

/// The same length, along a unit vector in the plane.
Vec3 along(Vec3 vector, Vec2 heading) {
    return {heading * glm::length(vector), 0};
}

} // namespace

void Mover::describe(engine::Type<Mover>& type) {
    type.field("id", &Mover::id)
        .field("callBackObject", &Mover::callBackObject)
        .field("lifeTime", &Mover::lifeTime)
        .field("moveInPosOffset", &Mover::moveInPosOffset)
        .field("offsetMoveTime", &Mover::offsetMoveTime)
        .field("offsetMoveFollowCam", &Mover::offsetMoveFollowCam)
        .field("waitTime", &Mover::waitTime)
        .field("baseSpeed", &Mover::baseSpeed)
        .field("acceleration", &Mover::acceleration)
        .field("useTargetPos", &Mover::useTargetPos)
        .field("useMoveTime", &Mover::useMoveTime)
        .field("moveTime", &Mover::moveTime)
        .field("targetPos", &Mover::targetPos)
        .field("targetPosOffset", &Mover::targetPosOffset)
        .field("_spawnSound", &Mover::_spawnSound)
        .field("_shootSound", &Mover::_shootSound);
}

float Mover::sinEase(float t) {
    const float wave = std::sin(std::numbers::pi_v<float> * t);
    return wave * wave;
}

float Mover::angleFormDir(float x, float y) {
    constexpr float kAlmostZero = 1e-7f;
    // The arctangent covers only the right half of the circle, so a negative x adds half a turn:
    // (-1, -1) gives 45 + 180 = 225. A zero x is nudged so that (0, 1) comes out near 90 without
    // dividing by zero.
    return glm::degrees(std::atan(y / (x == 0 ? kAlmostZero : x))) + (x < 0 ? 180.f : 0.f);
}

Mover& Mover::setChaseTarget(const engine::Ref<engine::Object>& target, bool updateOffset) {
    const Vec2 toTarget = target->xy() - xy();
    if (updateOffset) moveInPosOffset = along(moveInPosOffset, engine::normalized(toTarget));
    chaseTarget = target;
    face(toTarget);
    return *this;
}

Mover& Mover::changeDirection(Vec3 direction, bool updateOffset) {
    // The picture turns only while there is a target; otherwise just the vectors do.
    if (chaseTarget) face(direction);
    const Vec2 heading = engine::normalized(Vec2(direction));
    for (Vec3* vector : {&baseSpeed, &speed, &acceleration}) *vector = along(*vector, heading);
    if (updateOffset) moveInPosOffset = along(moveInPosOffset, heading);
    return *this;
}

Mover& Mover::setTargetPos(Vec3 target, Vec3 offset) {
    targetPos = target;
    targetPosOffset = offset;
    return *this;
}

Mover& Mover::setSpeed(float newSpeed) {
    speed = baseSpeed = engine::normalized(baseSpeed) * newSpeed;
    return *this;
}

Mover& Mover::setMoveTime(float seconds) {
    moveTime = seconds;
    return *this;
}

Mover& Mover::setCallback(int newId, const engine::Ref<engine::Object>& receiver) {
    id = newId;
    callBackObject = receiver;
    return *this;
}

void Mover::face(Vec2 direction) const {
    // Its picture points down.
    object().setAngle(angleFormDir(direction.x, direction.y) + 90);
}

void Mover::awake() {
    speed = baseSpeed;
    initialPos = position();
    targetPos.z = position().z;
    offsetMoveFinished = offsetMoveTime <= 0;
    waitTimer = waitTime;
    if (lifeTime > 0) object().destroy(lifeTime);
}

void Mover::update() {
    if (!canMove || engine::deltaTime() <= 0) return;
    // The wait lasts until its timer is below 0, so even a waitTime of 0 spends one frame there,
    // which aims at the target and plays the shot sound before the flight.
    if (!offsetMoveFinished)
        moveIn();
    else if (waitTimer >= 0)
        wait();
    else if (!useMoveTime)
        flyFreely();
    else if (useTargetPos)
        flyTimed();
}

void Mover::moveIn() {
    offsetMoveTimer += engine::deltaTime();
    offsetMoveFinished = offsetMoveTimer > offsetMoveTime;
    // Only the height follows the camera; x and z stay where awake recorded them.
    if (offsetMoveFollowCam)
        initialPos.y = engine::Camera::main()->position().y + engine::Camera::main()->orthographicSize;
    object().setPosition(initialPos + moveInPosOffset * std::min(offsetMoveTimer / offsetMoveTime, 1.f));
    if (chaseTarget) face(chaseTarget->xy() - xy());
}

void Mover::wait() {
    waitTimer -= engine::deltaTime();
    if (chaseTarget) changeDirection(chaseTarget->position() - position(), false);
    if (waitTimer < 0) _shootSound.Play();
}

void Mover::flyFreely() {
    speed += acceleration * engine::deltaTime();
    const Vec3 step = speed * engine::deltaTime();
    // With a target point only the length of the step counts, since the point itself gives the
    // direction.
    object().setPosition(useTargetPos ? engine::moveTowards(position(), targetPos, glm::length(step))
                                      : position() + step);
}

void Mover::flyTimed() {
    moveTimer += engine::deltaTime();
    if (moveTimer <= moveTime) {
        // Time has passed by now, so a moveTime of 0 has already failed the test above and never
        // divides.
        const float t = moveTimer / moveTime;
        // At t = 0.25 the blend is 0.1 and half of targetPosOffset is added; at t = 0.5 it is the
        // midpoint plus the whole offset.
        return object().setPosition(glm::mix(initialPos, targetPos, ParametricBlend(t)) + targetPosOffset * sinEase(t));
    }
    canMove = false;
    if (callBackObject) callBackObject->send("moverCallback", id);
    object().destroy();
    object().setPosition(targetPos);
}
