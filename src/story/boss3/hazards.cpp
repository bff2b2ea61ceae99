/*
 * Runs three hazards that work apart from each other. The strike counts up to its time, then
 * switches its collider on once and for good measure shakes the camera, plays its state and
 * sounds. The burst leaves its timing to calls of changeCanKill and kills through its trigger. The
 * snake swings two children about its own centre and leaves the flight itself to others.
 */
#include "story/boss3/hazards.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "story/fight.h"
#include "world/blocks/attach_block.h"
#include "world/tags.h"

#include <numbers>

namespace {

constexpr const char* kStrikeState = "boss3_lighting";

} // namespace

void Boss3Lighting::describe(engine::Type<Boss3Lighting>& type) {
    type.field("animator", &Boss3Lighting::animator)
        .field("objCollider", &Boss3Lighting::objCollider)
        .field("damageTime", &Boss3Lighting::damageTime)
        .field("_preLightingSound", &Boss3Lighting::_preLightingSound)
        .field("_lightingSound", &Boss3Lighting::_lightingSound);
    type.method("enableCollider", &Boss3Lighting::enableCollider)
        .method("setTime", &Boss3Lighting::setTime)
        .method("destorySelf", &Boss3Lighting::destorySelf);
}

void Boss3Lighting::validate() const {
    if (!animator || !objCollider) throw std::invalid_argument("a strike needs an animator and a collider");
    animator->requireStates({kStrikeState});
}

void Boss3Lighting::enableCollider(int on) {
    objCollider->setEnabled(on > 0);
}

void Boss3Lighting::update() {
    // The flag is not lowered again, so an object strikes once.
    if (damaging) return;
    // The time runs from the first update, not from setTime: a setTime(1) after 0.4 s leaves 0.6 s
    // of warning. At the default of 999 the strike just goes on warning.
    damageTimer += engine::deltaTime();
    if (damageTimer <= damageTime) return;
    damaging = true;
    animator->play(kStrikeState);
    _lightingSound.Play();
    objCollider->setEnabled(true);
    fight::shakeCamera(fight::kLightShake);
}

void FocusAttack::describe(engine::Type<FocusAttack>& type) {
    type.field("_spawnSound", &FocusAttack::_spawnSound).field("_attackSound", &FocusAttack::_attackSound);
    type.method("changeCanKill", &FocusAttack::changeCanKill).method("destorySelf", &FocusAttack::destorySelf);
}

void FocusAttack::changeCanKill(int on) {
    get<engine::BoxCollider>()->setEnabled(on == 1);
    if (on == 1) _attackSound.Play();
}

void FocusAttack::onTriggerEnter(engine::Collider& other) {
    const auto lantern = other.get<AttachBlock>();
    // A touched lantern kills only while it is selected; the others are ignored.
    if (isCat(other) || (lantern && lantern->selected())) fight::cat().die(true, "Boss3");
}

void SnakeBullet::describe(engine::Type<SnakeBullet>& type) {
    type.field("length", &SnakeBullet::length).field("roundTime", &SnakeBullet::roundTime);
}

void SnakeBullet::validate() const {
    // spread reaches for children 0 and 1 without a check, and update divides by roundTime.
    if (object().childCount() < 2 || roundTime <= 0)
        throw std::invalid_argument("a snake needs two children, and a roundTime above 0");
}

void SnakeBullet::initial(float x, float y, float reach) {
    // A reach of 0 or less keeps the length that was set on the object.
    if (reach > 0) length = reach;
    direction = engine::normalized(engine::Vec2(x, y));
    roundTimer = 0;
    spread({0, 0});
}

void SnakeBullet::update() {
    // So that the two set out from the same point.
    constexpr float kPhase = 0.125f;

    roundTimer += engine::deltaTime();
    fight::lapse(roundTimer, roundTime);
    // The phase adds a quarter swing, so the cosine starts at 0. With a roundTime of 1 the first
    // child is at -length along the direction after 0.125 s and back at the centre after 0.25 s,
    // while the second mirrors it. The angle grows by two full turns per round, so wrapping the
    // timer causes no jump.
    spread(direction * length * std::cos(4 * std::numbers::pi_v<float> * (roundTimer / roundTime + kPhase)));
}

void SnakeBullet::spread(engine::Vec2 offset) const {
    object().child(0)->setLocalPosition({offset, 0});
    object().child(1)->setLocalPosition({-offset, 0});
}
