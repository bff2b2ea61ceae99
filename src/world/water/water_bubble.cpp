/*
 * Moves a bubble as a bullet until it meets the cat, who either bounces off it in the air or is
 * taken inside it under water. Once it holds her, `update` stops the bullet's own movement and
 * only watches for the moment to pop. Each way of popping ends in `KillBubble`, which frees her
 * before the object goes.
 */
#include "world/water/water_bubble.h"

#include "core/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "world/cat/player_platformer_controller.h"
#include "world/tags.h"
#include "world/water/water_manager_interface.h"

namespace {

constexpr float kWaterThreshold = 0.001f;
constexpr float kLongestInAir = 0.2f; // seconds

} // namespace

void WaterBubble::describe(engine::Type<WaterBubble>& type) {
    type.base<bullet>()
        .field("pushForce", &WaterBubble::pushForce)
        .field("pushMaxAngle", &WaterBubble::pushMaxAngle)
        .field("exploseForce", &WaterBubble::exploseForce)
        .field("popEffect", &WaterBubble::popEffect);
}

void WaterBubble::start() {
    bullet::start();
    if (const IWaterManager* water = GameManager::WaterManager()) inWater = water->IsInWater(xy()) > 0;
}

void WaterBubble::update() {
    if (!attachedToPlayer) bullet::update();
    // The old state is passed by value and the new one by reference, so the same field can serve
    // as both.
    if (const IWaterManager* water = GameManager::WaterManager())
        water->IsInWaterAndTrigger(xy(), inWater, inWater, kWaterThreshold);
    if (!attachedToPlayer) return;
    // Any touch of water starts the count again, so only an unbroken stay in the air pops it.
    breakTimer = inWater ? 0 : breakTimer + engine::deltaTime();
    if (breakTimer > kLongestInAir) KillBubble();
}

void WaterBubble::onTriggerEnter(engine::Collider& other) {
    if (!attachedToPlayer)
        bullet::onTriggerEnter(other);
    else if (other.object().tag == tags::kTrap || other.object().tag == tags::kEnemy)
        KillBubble(&other.object());
}

void WaterBubble::HitPlayer() {
    PlayerPlatformerController& cat = *PlayerPlatformerController::_instance;
    if (!inWater) {
        // She must be falling and come from near enough above; otherwise the bubble stays whole
        // and nothing happens.
        if (cat.VelocityY() >= 0 || engine::angleBetween(cat.xy() - xy(), {0, 1}) >= pushMaxAngle) return;
        cat.setTargetVelocity({cat.Velocity().x, pushForce}, true);
        KillBubble();
    } else if (cat.BubbleCovered()) {
        // She keeps the bubble she is in, and this one pops without touching her.
        KillBubble();
    } else {
        attachedToPlayer = true;
        cat.SetWaterBubble(this);
    }
}

void WaterBubble::KillBubble(const engine::Ref<engine::Object>& killingSource) {
    // A second call before the object is gone must not show the effect or throw her again.
    if (object().doomed()) return;
    if (const auto& cat = PlayerPlatformerController::_instance; cat && cat->WaterBubble() == this) {
        cat->SetWaterBubble(nullptr);
        if (killingSource) cat->AddForce(engine::normalized(cat->xy() - killingSource->xy()) * exploseForce);
    }
    if (popEffect) engine::stage().instantiate(*popEffect, position());
    object().destroy();
}
