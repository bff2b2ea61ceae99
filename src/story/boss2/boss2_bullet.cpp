/*
 * Flies a bug at its target and takes it away after a hit or when its time is up. start picks the
 * target, heading and first speed; fixedUpdate then either steers the heading within a turning
 * limit or, in addSpeed mode, lets a pull towards the target and some jitter build up the
 * velocity. Death has two steps: dead marks the bug and plays its animation, whose event calls
 * remove. A swarm passes dead on to its members and is destroyed by the last one's remove.
 */
#include "story/boss2/boss2_bullet.h"

#include "core/audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/dice.h"
#include "engine/math/angle.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "world/cat/player_platformer_controller.h"
#include "world/monsters/bullets.h"
#include "world/tags.h"

using engine::Vec2;

namespace {

// Shares of its acceleration.
constexpr float kFirstJitter = 1 / 3.f;
constexpr float kJitter = 0.25f;

/// Bugs are drawn facing left.
constexpr float kDrawnHeading = 180; // degrees
constexpr const char* kDyingState = "flyDead";

/// Left, down, both or neither.
Vec2 jitter() {
    return engine::normalized(Vec2{engine::random().range(-1, 1), engine::random().range(-1, 1)});
}

} // namespace

void Boss2Bullet::describe(engine::Type<Boss2Bullet>& type) {
    type.field("target", &Boss2Bullet::target)
        .field("mt", &Boss2Bullet::mt)
        .field("baseSpeed", &Boss2Bullet::baseSpeed)
        .field("maxSpeed", &Boss2Bullet::maxSpeed)
        .field("acceleration", &Boss2Bullet::acceleration)
        .field("lockRotate", &Boss2Bullet::lockRotate)
        .field("rotateSpeed", &Boss2Bullet::rotateSpeed)
        .field("stopRotateTime", &Boss2Bullet::stopRotateTime)
        .field("currentRotation", &Boss2Bullet::currentRotation)
        .field("deadTime", &Boss2Bullet::deadTime);
    type.method("dead", &Boss2Bullet::dead).method("remove", &Boss2Bullet::remove);
}

void Boss2Bullet::validate() const {
    // Without that event a dying bug would stay in the scene, as dead leaves its removal to the
    // animation.
    if (const auto animator = get<engine::Animator>(); animator && !animator->stateCalls(kDyingState, "remove"))
        throw std::runtime_error("its 'flyDead' state must call remove");
}

void Boss2Bullet::start() {
    const auto& cat = PlayerPlatformerController::_instance;
    if (cat && !target) target = &cat->object();
    currentSpeed = baseSpeed;
    // A heading given by shootSingle is kept. With neither heading nor target it stays zero, and a
    // rotate bug then stands still.
    if (currentRotation == Vec2(0)) currentRotation = towardsTarget();
    faceHeading();
    if (mt == MoveType::addSpeed) velocity = jitter() * acceleration * kFirstJitter;
    if (cat && SoundManager::_instance)
        SoundManager::_instance->effectByDistance("bugSpawn", &cat->object(), &object());
}

Vec2 Boss2Bullet::towardsTarget() const {
    return target ? engine::normalized(target->xy() - xy()) : Vec2(0);
}

void Boss2Bullet::faceHeading() {
    if (!lockRotate) object().setAngle(engine::angleOf(currentRotation) - kDrawnHeading);
}

void Boss2Bullet::fixedUpdate() {
    if (die) return;
    const float seconds = engine::clock().step();
    deadTimer += seconds;
    if (deadTime > 0 && deadTimer > deadTime) return dead();

    if (mt == MoveType::addSpeed) {
        velocity += (towardsTarget() + jitter() * kJitter) * acceleration * seconds;
    } else {
        // Once stopRotateTime is used up, the bug flies on along its last heading.
        if (stopRotateTime <= 0 || stopRotateTimer < stopRotateTime) steer(seconds);
        currentSpeed += acceleration * seconds;
        if (maxSpeed > 0) currentSpeed = std::min(currentSpeed, maxSpeed);
        velocity = currentRotation * currentSpeed;
    }
    object().move(velocity * seconds);
}

void Boss2Bullet::steer(float seconds) {
    stopRotateTimer += seconds;
    const Vec2 wanted = towardsTarget();
    if (wanted == Vec2(0)) return;
    const float heading = engine::angleOf(currentRotation);
    const float most = glm::degrees(rotateSpeed * seconds);
    // Takes the shorter way round: from 170 to -170 the difference is -340, which becomes 20. At
    // 1.5 radians per second and a step of 0.02 seconds, the turn is then held to 1.72 degrees.
    const float turn = std::remainder(engine::angleOf(wanted) - heading, 360.f);
    currentRotation = engine::direction(heading + glm::clamp(turn, -most, most));
    faceHeading();
}

void Boss2Bullet::onTriggerEnter(engine::Collider& other) {
    if (die) return;
    if (isCat(other)) PlayerPlatformerController::_instance->die(true, "Unknown");
    if (stopsBullets(other)) dead();
}

void Boss2Bullet::dead() {
    // Marking the bug first ends its movement and contacts at once, and a second cause of death
    // changes nothing.
    if (std::exchange(die, true)) return;
    bool swarm = false;
    for (const auto& child : object().children()) {
        const auto member = child->get<Boss2Bullet>();
        if (member) member->dead();
        swarm |= bool(member);
    }
    if (swarm) return;

    if (const auto animator = get<engine::Animator>())
        animator->play(kDyingState);
    else
        remove();
}

void Boss2Bullet::remove() {
    object().destroy();
    // Members that go in the same frame are all still children until it ends.
    const auto gone = [](const auto& member) { return member->doomed(); };
    // This bug is doomed by now too, so the last member finds them all so. Any parent is treated
    // as a swarm, so don't put bugs under an object that must outlast them.
    if (const auto swarm = object().parent(); swarm && std::ranges::all_of(swarm->children(), gone)) swarm->destroy();
}
