/*
 * Flies a block back and forth with a small state machine. Activate() takes it out of Idle, then
 * each frame fly() casts rays over the coming step and either moves or hands over to
 * stopCallback(), which picks the next state. Until it is fired, a warning can make it tremble
 * around its resting place. That shift has to be undone before the flight starts, because the
 * flight moves the same object and measures its way home from the position stored in start().
 */
#include "world/machines/rocket_block.h"

#include "engine/base/dice.h"
#include "engine/math/angle.h"
#include "engine/physics/physics.h"
#include "engine/scene/gizmos.h"
#include "world/camera/camera_manager.h"
#include "world/cat/physics_object.h"
#include "world/earshot.h"

using engine::Vec2;

namespace {

constexpr int kRocketProofLayer = 11;
constexpr float kRayGap = 0.05f; // units before its face
constexpr float kHardShake = 0.2f;
constexpr float kSoftShake = 0.1f;

} // namespace

void RocketBlock::describe(engine::Type<RocketBlock>& type) {
    type.field("direction", &RocketBlock::direction)
        .field("speed", &RocketBlock::speed)
        .field("backSpeedRate", &RocketBlock::backSpeedRate)
        .field("goBack", &RocketBlock::goBack)
        .field("destoryOnWall", &RocketBlock::destoryOnWall)
        .field("rayType", &RocketBlock::rayType)
        .field("shakeSize", &RocketBlock::shakeSize)
        .field("hull", &RocketBlock::hull)
        .field("exhaust", &RocketBlock::exhaust)
        .field("launchSound", &RocketBlock::launchSound)
        .field("hitSound", &RocketBlock::hitSound);
    type.method("Activate", &RocketBlock::Activate)
        .method("preActive", &RocketBlock::preActive)
        .method("PreActivate", &RocketBlock::preActive);
}

void RocketBlock::validate() const {
    if (!get<engine::BoxCollider>()) throw std::runtime_error("a rocket needs a BoxCollider");
}

void RocketBlock::start() {
    col = get<engine::BoxCollider>();
    direction = engine::normalized(direction);
    originalPos = xy();
    if (hull) hull->setAngle(engine::angleOf(direction));
}

void RocketBlock::Activate(bool on) {
    if (!on) return;
    // Also in flight, or a warning whose pulse came too soon would leave it trembling at home.
    shaking = false;
    if (state != State::Idle) return;
    // Takes the last tremble back, so that the flight starts from the true resting place and the
    // collider is centred again.
    shiftPicture(Vec2(0));
    setState(State::Out);
    launchSound.Play(loudnessOf(object()));
}

void RocketBlock::setState(State next) {
    state = next;
    if (exhaust) state == State::Out ? exhaust->play() : exhaust->stop();
}

void RocketBlock::update() {
    if (state != State::Idle) {
        fly();
    } else if (shaking && engine::deltaTime() > 0) {
        shiftPicture({engine::random().range(-shakeSize, shakeSize), engine::random().range(-shakeSize, shakeSize)});
    }
}

void RocketBlock::shiftPicture(Vec2 shift) {
    if (shift == offset) return;
    object().move(shift - offset);
    offset = shift;
    // The collider moves the opposite way, so only the picture trembles and whatever touches the
    // block feels nothing. This replaces the collider's offset, so the box is taken to be centred
    // on the object.
    col->setOffset(-shift);
}

void RocketBlock::fly() {
    const float step = speed * engine::deltaTime();
    const bool returning = state == State::Back;
    if (step <= 0) return;
    if (blocked(returning ? -direction : direction, step)) {
        stopCallback();
    } else if (returning && glm::distance(xy(), originalPos) < step) {
        // The test uses the full step, though the way back is covered at backSpeedRate. With a
        // step of 0.2 and a rate of 0.5 it moves 0.1 a frame and snaps home once it is nearer than
        // 0.2, so it can't slip past.
        object().setXy(originalPos);
        setState(State::Idle);
    } else {
        object().move(direction * step * (returning ? -backSpeedRate : 1));
    }
}

bool RocketBlock::blocked(Vec2 heading, float distance) const {
    // Its riders are its children, and must not turn it back.
    const engine::Filter filter{.layers = engine::allLayersBut(kPassableLayer, kRocketProofLayer), .except = &object()};
    const Vec2 half = col->size() / 2.f;
    const Vec2 nose = xy() + heading * (half + kRayGap);
    // For a 2 by 1 block that flies along (1, 0), half is (1, 0.5): the nose lies 1.05 ahead of
    // the centre and the side rays start 0.5 above and below it. Both signs are cast, so this
    // needs no change on the way back.
    const Vec2 sideNormal = Vec2(direction.y, direction.x) * half;
    const auto hits = [&](Vec2 from) { return bool(engine::physics().raycast(from, heading, distance, filter)); };
    return (rayType != RayType::side && hits(nose)) ||
           (rayType != RayType::mid && (hits(nose + sideNormal) || hits(nose - sideNormal)));
}

void RocketBlock::stopCallback() {
    if (destoryOnWall) object().destroy();
    const bool turnsBack = goBack && state == State::Out;
    if (CameraManager::_instance) CameraManager::_instance->CamShake(turnsBack ? kHardShake : kSoftShake);
    hitSound.Play(loudnessOf(object()));
    // With goBack, a hit on the way home sends it out again. Without it, the block goes idle where
    // it struck, and the next Activate() starts from there.
    setState(turnsBack ? State::Back : goBack ? State::Out : State::Idle);
}

void RocketBlock::drawGizmos(engine::Gizmos& gizmos) const {
    gizmos.line(xy(), xy() + direction * speed, engine::Gizmos::kYellow);
}
