/*
 * Chooses one animator state per update from the controller's state, rest timer and form, and
 * turns the figure towards the cat. It reads the fight and does not steer it. A state and its
 * sound are started only when the choice differs from what the animator is playing, so holding a
 * pose does not repeat the sound.
 */
#include "story/boss3/poses.h"

#include "engine/animation/animator.h"
#include "engine/math/easing.h"
#include "story/boss3/controller.h"
#include "story/fight.h"

using State = Boss3Contoller::Boss3State;

namespace {

constexpr const char* kHover = "hover";
constexpr const char* kGather = "gather";
constexpr const char* kCast = "cast";
constexpr const char* kCrouch = "crouch";
constexpr const char* kDash = "dash";
constexpr const char* kRage = "rage";

constexpr float kTurnRate = 12; // of his width, per second
/// He doesn't turn for a cat that is nearly below him.
constexpr float kTurnDistance = 1; // units

} // namespace

void GodPoses::describe(engine::Type<GodPoses>& type) {
    type.field("boss", &GodPoses::boss)
        .field("warningTime", &GodPoses::warningTime)
        .field("gatherSound", &GodPoses::gatherSound)
        .field("rageSound", &GodPoses::rageSound);
}

void GodPoses::validate() const {
    get<engine::Animator>()->requireStates({kHover, kGather, kCast, kCrouch, kDash, kRage});
}

void GodPoses::update() {
    turn();
    engine::Animator& animator = *get<engine::Animator>();
    const std::string_view next = pose();
    if (animator.stateName() == next) return;
    animator.play(std::string(next));
    if (next == kGather) gatherSound.Play();
    if (next == kRage) rageSound.Play();
}

const char* GodPoses::pose() const {
    if (!boss->fighting()) return kHover;
    if (boss->state == State::dush) return boss->dushing ? kDash : kCrouch;
    if (boss->state != State::waiting) return kCast;
    // The dash has a warning of its own.
    if (boss->stateTimer > warningTime || boss->nextState == State::dush) return kHover;
    // Here the rest left is at most warningTime: with 1, he hovers through the first second of a 2
    // s rest and gathers in the last.
    if (boss->nextState != State::transform) return kGather;
    return boss->form == Boss3Contoller::Boss3Form::openArea ? kHover : kRage;
}

void GodPoses::turn() {
    // Above 0 when he is to the right of the cat, which makes him face left. A dash goes by his
    // side instead, so passing the cat does not turn him.
    const float fromCat = xy().x - fight::cat().xy().x;
    if (boss->state == State::dush)
        facing = static_cast<float>(boss->getSign());
    else if (std::abs(fromCat) > kTurnDistance)
        facing = glm::sign(fromCat);
    // The scale passes through 0 on its way from 1 to -1, so a full turn takes 2 / 12, about 0.17
    // s.
    object().setLocalScale({engine::moveTowards(object().local().scale.x, facing, kTurnRate * engine::deltaTime()), 1});
}
