/*
 * Cycles a ledge through idle, breaking and broken with one timer. A contact from above starts the
 * cycle, and update() moves it on by time alone, so stepping off doesn't stop it. setState() makes
 * the other two changes and brings the timer, collider, picture and animation into line.
 */
#include "world/machines/broken_block.h"

#include "core/audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/dice.h"
#include "engine/physics/collider.h"
#include "world/cat/player_platformer_controller.h"
#include "world/tags.h"

namespace {

// How far above its origin something must be to weigh on it.
constexpr float kCatHeight = 0.125f;
// Heights are measured between origins: on a ledge at y = 2 an object counts from 2.25, the cat
// from 2.125.
constexpr float kObjectHeight = 0.25f;
constexpr float kTremble = 0.03f; // units
constexpr const char* kIdleState = "brokenBlock_idle";
constexpr const char* kBreakState = "brokenBlock_break";

} // namespace

void BrokenBlock::describe(engine::Type<BrokenBlock>& type) {
    type.field("breakTime", &BrokenBlock::breakTime).field("recoverTime", &BrokenBlock::recoverTime);
}

void BrokenBlock::validate() const {
    if (!object().child(0) || !get<engine::BoxCollider>() || !get<engine::Animator>())
        throw std::runtime_error("a crumbling ledge needs a picture as its first child, a BoxCollider and an Animator");
    // Both states are played by name in setState(), so a missing one is caught here.
    get<engine::Animator>()->requireStates({kIdleState, kBreakState});
}

void BrokenBlock::onCollisionEnter(const engine::Collision& collision) {
    if (state != BrokenState::idle) return;
    const engine::Object& other = collision.other.object();
    const float height = other.position().y - position().y;
    const auto cat = other.get<PlayerPlatformerController>();
    // Ongoing contacts come here too, so a cat who wasn't grounded at first touch still counts
    // later. The timer is already 0, from the start or from the last setState().
    if (cat ? cat->IsGrounded() && height >= kCatHeight : other.tag == tags::kObject && height >= kObjectHeight)
        state = BrokenState::breaking;
}

void BrokenBlock::update() {
    // Without this the picture would go on trembling while time stands still.
    if (state == BrokenState::idle || engine::deltaTime() == 0) return;
    breakTimer += engine::deltaTime();
    if (state == BrokenState::breaking) {
        // The offset is set afresh around zero, not added up, so the picture can't drift.
        spriteObj->setLocalPosition({engine::random().insideUnitCircle() * kTremble, 0});
        if (breakTimer > breakTime) setState(BrokenState::broken);
    } else if (breakTimer > recoverTime) {
        setState(BrokenState::idle);
    }
}

void BrokenBlock::setState(BrokenState next) {
    state = next;
    breakTimer = 0;
    const bool broken = state == BrokenState::broken;
    spriteObj->setLocalPosition(engine::Vec3(0));
    // The broken ledge stays active without its collider, so update() can still count towards its
    // return.
    get<engine::BoxCollider>()->setEnabled(!broken);
    get<engine::Animator>()->play(broken ? kBreakState : kIdleState);
    if (broken && SoundManager::_instance) SoundManager::_instance->objectSound("breakPlatform");
}
