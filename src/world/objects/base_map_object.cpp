/*
 * Each physics step applies water to the body, caps its speed and notes in Dirty whether it has
 * moved. EnterObject and ExitObject pass riders on to AttachedPlatform and keep in childList those
 * it took. unatttachChild undoes that when the object leaves its platform or is destroyed. Without
 * a body from awake the physics step does nothing.
 */
#include "world/objects/base_map_object.h"

#include "core/game_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "world/cat/player_platformer_controller.h"
#include "world/platforms/standable.h"
#include "world/tags.h"
#include "world/water/water_manager_interface.h"

using engine::Vec2;

namespace {

constexpr Vec2 kWaterProbe{0, -0.2f};
constexpr float kWaterThreshold = 0.001f;
constexpr float kSplashSlowing = 0.7f;
constexpr float kWaterDamping = 1.5f;
constexpr float kWaterSpeedFactor = 0.5f;
/// How far above a block's centre the cat must be to stand on it.
constexpr float kStandingHeight = 0.35f;

} // namespace

void BaseMapObject::describe(engine::Type<BaseMapObject>& type) {
    type.field("_affectedByWater", &BaseMapObject::_affectedByWater)
        .field("baseMaxSpeed", &BaseMapObject::baseMaxSpeed);
}

void BaseMapObject::awake() {
    rb2d = get<engine::Body>();
    objCollider = get<engine::BoxCollider>();
}

void BaseMapObject::onEnable() {
    if (!rb2d) return;
    Dirty = true;
    lastPos = xy();
}

void BaseMapObject::onDisable() {
    if (rb2d) Dirty = false;
}

void BaseMapObject::FixedUpdateM() {
    if (!rb2d) return;
    WaterFixedUpdate();
    // Runs after the water step and so uses the limit just set: with the default baseMaxSpeed of
    // 10, a body in water is held to 5.
    if (glm::length(rb2d->velocity()) > MaxSpeed()) rb2d->setVelocity(glm::normalize(rb2d->velocity()) * MaxSpeed());
    if (std::exchange(lastPos, xy()) != xy()) Dirty = true;
}

void BaseMapObject::WaterFixedUpdate() {
    const IWaterManager* water = GameManager::WaterManager();
    if (!_affectedByWater || !water) return;

    const bool wasInWater = isInWater;
    const float depth = water->IsInWaterAndTrigger(xy() + kWaterProbe, wasInWater, isInWater, kWaterThreshold);
    Vec2 velocity = rb2d->velocity();
    // Entering and leaving both count as a change, and each crossing cuts the velocity to 0.7 of
    // what it was.
    if (isInWater != wasInWater) velocity *= kSplashSlowing;
    if (isInWater) velocity.y += depth * water->FloatingForceObj() * engine::clock().step();
    rb2d->setVelocity(velocity);
    rb2d->setLinearDamping(isInWater ? kWaterDamping : 0);
    maxSpeedModifier = isInWater ? kWaterSpeedFactor : 1;
}

void BaseMapObject::chooseLayer(float height, bool canCarryCat) {
    const auto& cat = PlayerPlatformerController::_instance;
    // At a height of 2 the cat's y must be 2.35 or more and she must not be rising. Without a cat
    // the block stays passable.
    const bool solid = canCarryCat && cat && cat->Velocity().y <= 0 && cat->position().y - kStandingHeight >= height;
    object().layer = solid ? kSolidLayer : kPassableLayer;
}

void BaseMapObject::onCollisionEnter(const engine::Collision& collision) {
    EnterObject(collision.other.object());
}

void BaseMapObject::onCollisionExit(const engine::Collision& collision) {
    ExitObject(collision.other.object());
}

void BaseMapObject::EnterObject(engine::Object& other) {
    if (other.tag == tags::kPlayer) touchPlayer = true;
    // Contacts repeat while they last, so a rider already listed is not handed on twice, but one
    // the platform refused is offered again.
    const bool known = std::count(childList.begin(), childList.end(), &other) > 0;
    if (AttachedPlatform && !known && AttachedPlatform->EnterObject(other)) childList.emplace_back(&other);
}

void BaseMapObject::ExitObject(engine::Object& other) {
    if (other.tag == tags::kPlayer) touchPlayer = false;
    if (std::erase(childList, &other) > 0 && AttachedPlatform) AttachedPlatform->ExitObject(other);
}

void BaseMapObject::unatttachChild(bool destroying) {
    // The platform is cleared before any call goes out, so a call that comes back here finds
    // nothing left to release.
    const engine::Ref<Standable> carrier = std::exchange(AttachedPlatform, nullptr);
    if (!carrier) return;
    for (const auto& rider : std::exchange(childList, {}))
        if (rider) carrier->ExitObject(*rider);
    if (!destroying) object().setParent(nullptr);
}
