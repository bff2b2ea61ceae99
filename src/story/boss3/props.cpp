/*
 * Moves and switches the smaller parts of the fight: turning rings, the eye that chases the cat,
 * the smoke gauges and the portals of a debugging aid. The eye is woken by active, follows the
 * cat, and after a bullet has hit it shudders and closes; its callers decide which of these steps
 * runs. A gauge fills while it is charging, and the first to fill withdraws the permission to
 * charge from those listed in `charger`.
 */
#include "story/boss3/props.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/easing.h"
#include "engine/physics/collider.h"
#include "engine/scene/gizmos.h"
#include "engine/scene/stage.h"
#include "story/boss3/common.h"
#include "story/fight.h"
#include "world/tags.h"

using engine::Vec2;

namespace {

constexpr float kShudderTime = 0.6f; // seconds; the eye closes in the second half
constexpr Vec2 kShudder{0.1f};
constexpr Vec2 kAboveCat{0, 1};
constexpr float kEyeGlide = 0.075f; // of the gap, closed each step
constexpr float kEyeCreep = 0.1f;   // units per second

} // namespace

void God::validate() const {
    // update looks up one child for each speed, so a longer list would reach past the last child.
    // Children without a speed stay still.
    if (speed.size() > object().childCount()) throw std::invalid_argument("there are more speeds than children");
}

void God::update() {
    for (std::size_t i = 0; i < speed.size(); ++i) {
        engine::Object& ring = *object().child(i);
        ring.setLocalAngle(ring.local().angle + speed[i] * engine::deltaTime());
    }
}

void GodBird::describe(engine::Type<GodBird>& type) {
    type.field("wingPar", &GodBird::wingPar).method("playWingPar", &GodBird::playWingPar);
}

void GodBird::playWingPar() {
    wingPar->play();
}

void Boss3Eye::active() {
    attacked = false;
    shakeTimer = kShudderTime;
    lastPos = xy();
    get<engine::Animator>()->play("boss3_openEye");
}

void Boss3Eye::shudder() {
    if (shakeTimer <= 0) return;
    shakeTimer -= engine::deltaTime();
    // Scatters around the kept lastPos and not the current position, so that the shaking does not
    // add up to a drift.
    object().setXy(lastPos + fight::scatter(kShudder));
    // Reached with 0.3 s left. `played` is tested last, so it isn't used up in the first half, and
    // onTriggerEnter lowers it for the next hit.
    if (shakeTimer <= kShudderTime / 2 && !std::exchange(played, true)) get<engine::Animator>()->play("boss3_closeEye");
}

void Boss3Eye::followCat() {
    const Vec2 goal = fight::cat().xy() + kAboveCat;
    // The glide shrinks with the gap and alone would never quite arrive; the creep closes the
    // rest. With a gap of 4 units a call glides 0.3. The glide is per call, whatever the frame
    // time, so the rate of calls sets the eye's speed.
    lastPos = engine::moveTowards(glm::mix(xy(), goal, kEyeGlide), goal, kEyeCreep * engine::deltaTime());
    object().setXy(lastPos);
}

void Boss3Eye::onTriggerEnter(engine::Collider& other) {
    // One hit counts until active is called again. Later bullets are not destroyed by the eye.
    if (attacked || other.object().tag != boss3::kBulletTag) return;
    other.object().destroy();
    played = false;
    attacked = true;
}

void Boss3GodToucher::onTriggerEnter(engine::Collider& other) {
    if (isCat(other)) canTouch = false;
}

void Boss3SmokeCharger::describe(engine::Type<Boss3SmokeCharger>& type) {
    using S = Boss3SmokeCharger;
    type.field("smokeSprite", &S::smokeSprite).field("smokeFullSprite", &S::smokeFullSprite);
    type.field("smokePs", &S::smokePs).field("smokeChargeTime", &S::smokeChargeTime);
    type.field("targetAlpha", &S::targetAlpha).field("canCharge", &S::canCharge);
    type.method("Activate", &S::Activate).method("reset", &S::reset);
}

void Boss3SmokeCharger::validate() const {
    if (smokeChargeTime <= 0) throw std::invalid_argument("a gauge's smokeChargeTime must be above 0");
}

// Changes the permission only. A gauge that is already charging goes on, because update looks at
// `charging`; canCharge is read when Activate is called.
void Boss3SmokeCharger::ableToCharge(bool able) {
    for (const auto& gauge : charger) gauge->canCharge = able;
}

void Boss3SmokeCharger::start() {
    _instance = this;
    charger.emplace_back(this);
}

void Boss3SmokeCharger::Activate(bool on) {
    charging = on && canCharge;
    for (const auto& smoke : smokePs) charging ? smoke->play() : smoke->stop();
}

void Boss3SmokeCharger::reset() {
    smokeChargeTimer = 0;
    showFill();
}

void Boss3SmokeCharger::update() {
    if (!charging) return;
    smokeChargeTimer = std::min(smokeChargeTimer + engine::deltaTime(), smokeChargeTime);
    // The exact comparison holds because std::min returns smokeChargeTime itself once the timer
    // reaches it. The timer then stays there, and the gauge looks full until reset.
    if (smokeChargeTimer == smokeChargeTime) {
        ableToCharge(false);
        Activate(false);
    }
    showFill();
}

void Boss3SmokeCharger::showFill() const {
    // Runs from 0 to 1. After 1 s of 4 it is 0.25, so with a targetAlpha of 0.8 the full sprites
    // get an alpha of 0.25 and the others 0.2.
    const float fill = smokeChargeTimer / smokeChargeTime;
    for (const auto& sprite : smokeFullSprite) sprite->color = {1, 1, 1, fill};
    for (const auto& sprite : smokeSprite) sprite->color = {1, 1, 1, fill * targetAlpha};
}

void ProtalDebugger::describe(engine::Type<ProtalDebugger>& type) {
    using P = ProtalDebugger;
    type.field("boss3Portal", &P::boss3Portal).field("smallPortalPrefab", &P::smallPortalPrefab);
    type.field("smallPortalHolder", &P::smallPortalHolder).field("portalGenerateRange", &P::portalGenerateRange);
    type.method("ToggleBoss3Portal", &P::ToggleBoss3Portal);
    type.method("CreatePortal", &P::CreatePortal).method("RemovePortal", &P::RemovePortal);
}

void ProtalDebugger::start() {
    boss3Portal->get<engine::Renderer>()->material().setFloat("_DissolveAmount", 0);
}

void ProtalDebugger::ToggleBoss3Portal() {
    enabledBoss3Portal = !enabledBoss3Portal;
    boss3Portal->setActive(enabledBoss3Portal);
}

void ProtalDebugger::CreatePortal() {
    portals.push_back(engine::stage().instantiate(*smallPortalPrefab, smallPortalHolder));
    portals.back()->setLocalPosition({fight::scatter(portalGenerateRange / 2.f), 0});
}

void ProtalDebugger::RemovePortal() {
    if (portals.empty()) return;
    // The oldest portal goes first. Its reference may already be empty, and the entry is dropped
    // all the same.
    if (portals.front()) portals.front()->destroy();
    portals.pop_front();
}

void ProtalDebugger::drawGizmos(engine::Gizmos& gizmos) const {
    // Takes a corner by its signs and scales it afterwards. A quarter turn of (1, 1) or any other
    // corner gives a neighbouring one, so the four lines close the outline around the holder.
    const auto corner = [&](Vec2 side) { return smallPortalHolder->xy() + side * portalGenerateRange / 2.f; };
    for (const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)})
        gizmos.line(corner(side), corner(engine::perpendicular(side)), engine::Gizmos::kGreen);
}
