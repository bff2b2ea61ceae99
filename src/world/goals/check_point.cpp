/*
 * Keeps track of the checkpoint the cat last activated and carries it through a level reload.
 * Touching a free checkpoint activates it at once, while one with `watchAD` set only offers itself
 * to the cat until activeSavePoint() is called. ResetLevel() makes the active checkpoint outlive
 * the scene, and start() then removes the fresh copy found at the same place. The areas switch
 * their checkpoint on or off by a count shared between them.
 */
#include "world/goals/check_point.h"

#include "ads/ad_manager.h"
#include "core/audio/sound_manager.h"
#include "core/level_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/run_state.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "services/firebase_manager.h"
#include "world/cat/player_platformer_controller.h"
#include "world/goals/item.h"
#include "world/tags.h"

namespace {

constexpr float kSamePlace = 0.001f; // units

const engine::RunState kRunState{CheckPoint::itemCollected, CheckPoint::state, CheckPointArea::checkpointTime};

} // namespace

void CheckPoint::describe(engine::Type<CheckPoint>& type) {
    type.field("watchAD", &CheckPoint::watchAD)
        .field("displayArrow", &CheckPoint::displayArrow)
        .field("_renderer", &CheckPoint::_renderer)
        .field("_collider", &CheckPoint::_collider);
}

void CheckPoint::ResetLevel() {
    // A checkpoint carried over earlier goes once another has become current. If it is still the
    // current one, it is kept and carried again.
    if (destoryCheckPoint && destoryCheckPoint != currentCheckPoint) destoryCheckPoint->object().destroy();
    if (!currentCheckPoint) return;
    destoryCheckPoint = currentCheckPoint;
    currentCheckPoint->object().keepAcrossScenes();
}

void CheckPoint::cleanUpCheckPoint() {
    if (destoryCheckPoint) destoryCheckPoint->object().destroy();
    currentCheckPoint = destoryCheckPoint = nullptr;
    itemCollected = false;
    state = AdCheckPointState::NonActive;
}

void CheckPoint::start() {
    // Remembers the original setting, because `watchAD` is cleared later and activeSavePoint()
    // still has to tell the two kinds apart.
    adCheckPoint = watchAD;
    if (currentCheckPoint && glm::distance(currentCheckPoint->xy(), xy()) < kSamePlace) {
        // This is the reloaded scene's copy of the one that was carried over.
        currentCheckPoint->EnableCheckpoint(true);
        // Switched off at once, so that the copy neither shows nor collides before its destruction
        // takes effect.
        EnableCheckpoint(false);
        object().destroy();
    } else if (AdManager::IsSkipAds()) {
        // It now activates on touch like a free one, but `adCheckPoint` stays true, so the state
        // becomes PaidActive.
        watchAD = false;
    }
}

void CheckPoint::onTriggerEnter(engine::Collider& other) {
    // A doomed copy must not take over from the checkpoint that was carried across.
    if (!isCat(other) || currentCheckPoint == this || object().doomed()) return;
    showArrow(true);
    if (!watchAD) return activeSavePoint();
    PlayerPlatformerController& cat = *PlayerPlatformerController::_instance;
    cat.CheckPointAd = cat.LastCheckPointAd = this;
}

void CheckPoint::onTriggerExit(engine::Collider& other) {
    if (!isCat(other)) return;
    showArrow(false);
    // Clears only the present offer; `LastCheckPointAd` stays set until activation.
    if (const auto& cat = PlayerPlatformerController::_instance; cat && watchAD) cat->CheckPointAd = nullptr;
}

void CheckPoint::activeSavePoint() {
    showArrow(false);
    // The old checkpoint has to be told before the pointer moves on to this one.
    if (currentCheckPoint) currentCheckPoint->playAnimation("savepoint_nonactive");
    currentCheckPoint = this;
    playAnimation("savepoint");
    if (SoundManager::_instance) SoundManager::_instance->effect("checkPoint");

    // From here on, leaving the trigger no longer touches the cat's offer, and a later visit
    // activates without an ad.
    watchAD = false;
    if (const auto& cat = PlayerPlatformerController::_instance) {
        if (cat->CheckPointAd == this) cat->CheckPointAd = nullptr;
        if (cat->LastCheckPointAd == this) cat->LastCheckPointAd = nullptr;
    }
    // A checkpoint not set up with `watchAD` matches neither branch and leaves `state` as it was.
    if (adCheckPoint && AdManager::IsSkipAds()) {
        state = AdCheckPointState::PaidActive;
    } else if (adCheckPoint) {
        FirebaseManager::WatchCheckPointAd(LevelManager::currentLevel());
        state = AdCheckPointState::AdActive;
    }
    itemCollected = Item::itemCollected;
}

void CheckPoint::EnableCheckpoint(bool enable) {
    // exchange() returns the old value, so asking for the present state again does nothing.
    if (std::exchange(alive, enable) == enable) return;
    if (_renderer) {
        // The bell and its glow hang on the post.
        for (const auto& part : _renderer->object().getAll<engine::Renderer>()) part->setEnabled(enable);
    }
    if (_collider) _collider->setEnabled(enable);
}

void CheckPoint::showArrow(bool shown) const {
    if (displayArrow) displayArrow->setActive(shown);
}

void CheckPoint::playAnimation(const std::string& name) const {
    if (const auto animator = get<engine::Animator>()) animator->play(name);
}

void CheckPointArea::describe(engine::Type<CheckPointArea>& type) {
    type.field("_checkpoint", &CheckPointArea::_checkpoint).field("_enterTime", &CheckPointArea::_enterTime);
}

void CheckPointArea::start() {
    // Decided only here, at the start. With an `_enterTime` of 2 and no current checkpoint, a
    // count of 0 or 1 switches it off, and from 2 on it stays.
    if (_checkpoint && !CheckPoint::currentCheckPoint && checkpointTime < _enterTime)
        _checkpoint->EnableCheckpoint(false);
}

void CheckPointArea::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag == tags::kBoss && _checkpoint) _checkpoint->EnableCheckpoint(false);
    // `_entered` is touched only for the cat, so each area adds at most one to the shared count
    // however often she returns.
    if (isCat(other) && !std::exchange(_entered, true)) ++checkpointTime;
}
