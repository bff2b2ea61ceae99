/*
 * Turns contact, or the throw of a lever, into on and off signals for a list of targets. Changes
 * of state go through press(), which guards the latch, updates the look and then either drives the
 * targets or starts a delay. update() runs the timer of the time and delay types and comes back to
 * press() when it ends. The same closeTimer counts down for the one and up for the other.
 */
#include "world/switches/pressure_plate.h"

#include "core/activable.h"
#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/gizmos.h"
#include "world/cat/player_platformer_controller.h"
#include "world/props/thread.h"
#include "world/tags.h"

void PressurePlate::describe(engine::Type<PressurePlate>& type) {
    type.field("activeTarget", &PressurePlate::activeTarget)
        .field("activeType", &PressurePlate::activeType)
        .field("closeTime", &PressurePlate::closeTime)
        .field("pressDown", &PressurePlate::pressDown)
        .field("oneTime", &PressurePlate::oneTime)
        .field("playerOnly", &PressurePlate::playerOnly)
        .field("triggerMode", &PressurePlate::triggerMode)
        .field("playSound", &PressurePlate::playSound)
        .field("sprites", &PressurePlate::sprites)
        .field("animator", &PressurePlate::animator)
        .field("thread", &PressurePlate::thread);
    type.method("Activate", &PressurePlate::Activate)
        .method("press", &PressurePlate::press)
        .method("trigger", &PressurePlate::trigger);
}

void PressurePlate::onEnable() {
    // 0 means a delay that has just begun, so an idle one needs a value of its own.
    if (activeType == ActiveType::delay) closeTimer = kNoDelay;
    // One that begins pressed has used up its only change.
    if (pressDown && oneTime) noMoreActive = true;
    show();
}

void PressurePlate::start() {
    resolveTargets();
    if (GameManager::_instance) GameManager::_instance->RegisterPressurePlate(*this);
}

void PressurePlate::onDestroy() {
    if (GameManager::_instance) GameManager::_instance->UnregisterPressurePlate(*this);
}

void PressurePlate::SetTarget(const engine::Ref<engine::Object>& target) {
    activeTarget = {target};
    resolveTargets();
}

// Must run again whenever activeTarget changes. Targets without an IActivable are left out of
// `activables`, but they still get "PreActivate" and a thread.
void PressurePlate::resolveTargets() {
    activables.clear();
    for (const auto& target : activeTarget)
        if (const auto driven = target ? target->get<IActivable>() : nullptr) activables.push_back(driven);
    if (thread) thread->ends = activeTarget;
}

void PressurePlate::Activate(bool on) {
    // A copy, since a target may give this plate others.
    for (const auto& driven : std::vector(activables))
        if (driven) driven->Activate(on);
}

void PressurePlate::press(bool down) {
    // A repeat is dropped, so a second body on a pressed plate neither sounds nor drives the
    // targets again.
    if (down == pressDown || noMoreActive) return;
    pressDown = down;
    // Latched from the first change on: a oneTime plate refuses the release that would follow.
    noMoreActive = oneTime;
    show();
    if (playSound && SoundManager::_instance) SoundManager::_instance->objectSound("pressurePlate");

    // The press only announces itself here; runDelay() sends the real signal later. A release
    // isn't held back and goes straight to Activate(false).
    if (down && activeType == ActiveType::delay) {
        closeTimer = 0;
        for (const auto& target : activeTarget)
            if (target) target->trySend("PreActivate", true);
        return;
    }
    if (down && activeType == ActiveType::time) closeTimer = closeTime;
    Activate(down);
}

void PressurePlate::disable() {
    // With the latch set, press() refuses everything until reable().
    noMoreActive = pressDown = true;
    show();
}

void PressurePlate::reable() {
    // The latch has to go first, or press() would return at once. A pressed plate then tells its
    // targets off, and if it is oneTime that release latches it again, hence the second clearing.
    noMoreActive = false;
    press(false);
    noMoreActive = false;
}

void PressurePlate::show() {
    // The bool serves as the index: 0 is released, 1 is pressed.
    if (const auto sr = get<engine::SpriteRenderer>(); sr && sprites.size() >= 2) sr->sprite = sprites[pressDown];
    if (animator) animator->setBool("pressed", pressDown);
    if (thread) thread->lit = pressDown;
}

void PressurePlate::update() {
    if (activeType == ActiveType::time) runDown();
    if (activeType == ActiveType::delay) runDelay();
}

void PressurePlate::runDown() {
    // The time stays full while anything stands on the plate. With a closeTime of 2 it releases
    // about 2 seconds after the last body has left; a lever never fills inTrigger, so its time
    // runs from the throw.
    if (!inTrigger.empty()) {
        closeTimer = closeTime;
    } else if (closeTimer > 0) {
        closeTimer -= engine::deltaTime();
        if (closeTimer <= 0) press(false);
    }
}

void PressurePlate::runDelay() {
    if (closeTimer == kNoDelay) return;
    closeTimer += engine::deltaTime();
    if (closeTimer < closeTime) return;
    // Cleared before the calls below, since press(true) sets the timer to 0 for a new delay and
    // that must last.
    closeTimer = kNoDelay;
    Activate(true);
    // Sends the off half of the pulse in the same update as the on half. A oneTime plate refuses
    // it, so its targets stay on.
    press(false);
    // Something still standing there starts the next delay, so the pulse repeats for as long as it
    // stays.
    if (!inTrigger.empty()) press(true);
}

bool PressurePlate::feels(const engine::Object& body) const {
    return body.tag == tags::kPlayer || (!playerOnly && (body.tag == tags::kObject || body.tag == tags::kEnemy));
}

void PressurePlate::onTriggerEnter(engine::Collider& other) {
    if (!CanUse) return;
    engine::Object& body = other.object();
    if (triggerMode) {
        // A lever isn't pressed by contact; the cat only learns which one is within reach.
        if (const auto cat = body.get<PlayerPlatformerController>()) cat->pressZone = this;
    } else if (feels(body) && std::count(inTrigger.begin(), inTrigger.end(), &body) == 0) {
        inTrigger.emplace_back(&body);
        press(true);
    }
}

void PressurePlate::onTriggerExit(engine::Collider& other) {
    if (!CanUse) return;
    engine::Object& body = other.object();
    if (triggerMode) {
        // The cat may have entered another lever's zone before leaving this one, and that claim
        // must stand.
        if (const auto cat = body.get<PlayerPlatformerController>(); cat && cat->pressZone == this)
            cat->pressZone = nullptr;
    } else if (std::erase(inTrigger, &body) > 0 && inTrigger.empty() && activeType == ActiveType::normal) {
        press(false);
    }
}

void PressurePlate::drawGizmos(engine::Gizmos& gizmos) const {
    for (const auto& target : activeTarget)
        if (target) gizmos.line(xy(), target->xy(), engine::Gizmos::kGreen);
}
