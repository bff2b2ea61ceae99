/*
 * Lets the cat hide inside a block and come out again. Selecting the block leads through
 * selectObject() to OnAttached(), which hides her, makes her a child of the block and plays the
 * effects; OnUnAttached() undoes this and sends her off. UpdateM() keeps the effect on the
 * occupied block, refreshes the look and counts down the cooldown that EnterCooldown() starts. The
 * cat, the sound and the effects are each tested for null before use.
 */
#include "world/blocks/attach_block.h"

#include "core/audio/sound_manager.h"
#include "core/progress/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/scene/stage.h"
#include "services/crashlytics_reporter.h"
#include "world/blocks/possession_effects.h"
#include "world/cat/player_platformer_controller.h"
#include "world/water/water_bubble.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec2 kExitOffset{0, 0.25f};
constexpr Vec3 kBehind{0, 0, 0.5f};
constexpr const char* kOpenState = "attachblock_open";
constexpr const char* kCloseState = "attachblock_close";

} // namespace

void AttachBlock::describe(engine::Type<AttachBlock>& type) {
    type.base<Block>()
        .field("sprites", &AttachBlock::sprites)
        .field("occupiedLook", &AttachBlock::occupiedLook)
        .field("storeSpeed", &AttachBlock::storeSpeed)
        .field("placeOffset", &AttachBlock::placeOffset)
        .field("recoverTime", &AttachBlock::recoverTime)
        .field("disableSpriteUpdate", &AttachBlock::disableSpriteUpdate)
        .field("isActive", &AttachBlock::isActive);
    // The name is overloaded, so the cast has to pick the int version; the plain address would be
    // ambiguous.
    type.method("activeBlock", static_cast<void (AttachBlock::*)(int)>(&AttachBlock::activeBlock));
}

void AttachBlock::validate() const {
    // EnterCooldown() plays the close state only when recoverTime is above zero, so other blocks
    // may do without these two states.
    if (const auto own = get<engine::Animator>(); own && recoverTime > 0) own->requireStates({kOpenState, kCloseState});
}

void AttachBlock::start() {
    if (const auto effect = attachEffect ? nullptr : engine::stage().find("AttachEffect"))
        attachEffect = effect->get<engine::ParticleSystem>();
    sr = get<engine::SpriteRenderer>();
    animator = get<engine::Animator>();
}

void AttachBlock::onDestroy() {
    // Or she would stay hidden for good, in a lantern that is no longer there.
    if (selected() && !engine::stage().unloading()) {
        selectedObject = nullptr;
        if (const auto& cat = PlayerPlatformerController::_instance) cat->AllowControlFlag = ControlFlags::None;
        AttachBlock::OnUnAttached();
    }
    Block::onDestroy();
}

void AttachBlock::activeBlock(bool active) {
    isActive = active;
    // Switching on sets just the flag; switching off also deselects the block and gives up its
    // place as target.
    if (active) return;
    if (selected()) selectObject(false, nullptr);
    if (target == this) target = nullptr;
}

void AttachBlock::EnterCooldown() {
    if (recoverTime <= 0) return;
    blockEnabled = false;
    recoverTimer = recoverTime;
    if (animator) animator->play(kCloseState);
}

void AttachBlock::selectObject(bool on, const engine::Ref<Block>& lastObject) {
    if (on) {
        OnAttached(lastObject);
    } else {
        // If the block now selected keeps her hidden, she passes straight on to it and is not
        // shown, unparented or thrown out in between.
        if (!selectedObject || !selectedObject->keepsCatHidden()) OnUnAttached();
        OnChangeBlock();
    }
    OnAttachChangeFinal(on);
}

void AttachBlock::OnAttached(const engine::Ref<Block>& lastObject) {
    const auto& cat = PlayerPlatformerController::_instance;
    if (!cat) return;
    if (storeSpeed) playerStoredSpeed = cat->Rb2d()->velocity();
    cat->Hide(true);
    cat->object().setParent(&object());

    // The shadow and the link start from where she stood, so both come before the setPosition()
    // that puts her in the block. When she comes from another AttachBlock, the link starts at that
    // block instead.
    if (const auto& shadow = playerShadow::_instance) {
        shadow->object().setPosition(cat->position());
        shadow->Active(cat->SpriteRenderer()->sprite, cat->SpriteRenderer()->flipX);
    }
    moveAttachEffectTo(*this);
    if (attachEffect) attachEffect->play();
    if (LinkEffect::_instance) {
        const Vec3 from = lastObject.as<AttachBlock>() ? lastObject->position() : cat->position();
        LinkEffect::_instance->linkUp(engine::RadiusMode::Loop, from, position());
    }
    if (SoundManager::_instance) SoundManager::_instance->objectSound("attachIn");

    cat->object().setPosition({xy() + placeOffset, 0});
    if (cat->BubbleCovered()) cat->WaterBubble()->KillBubble();
    DataManager::addData(DataManager::kAttaches, 1);
    CrashlyticsReporter::SetPlayerStateKey(CrashlyticsReporter::PlayerState::Attached);
}

void AttachBlock::OnUnAttached() {
    releaseCat();
    const auto& cat = PlayerPlatformerController::_instance;
    if (!cat) return;
    // With storeSpeed she leaves with the speed she had on entering, from where she is. Otherwise
    // she gets kExitVelocity and a place 0.25 off the block's own: a block at (3, 2) puts her at
    // (3, 2.25).
    if (storeSpeed) {
        cat->Rb2d()->setVelocity(playerStoredSpeed);
    } else {
        cat->setTargetVelocity(kExitVelocity, true);
        cat->object().setPosition({xy() + kExitOffset, 0});
    }
}

void AttachBlock::releaseCat() {
    if (attachEffect) attachEffect->stop();
    if (const auto& cat = PlayerPlatformerController::_instance) {
        cat->object().setParent(nullptr);
        // A lantern that turned while she was in it must not leave her tilted.
        cat->object().setAngle(0);
        cat->Hide(false);
    }
    if (SoundManager::_instance) SoundManager::_instance->objectSound("attachOut");
    CrashlyticsReporter::SetPlayerStateKey(CrashlyticsReporter::PlayerState::Normal);
}

void AttachBlock::moveAttachEffectTo(const Block& block) {
    if (attachEffect) attachEffect->object().setPosition(block.position() + kBehind);
}

void AttachBlock::UpdateM() {
    if (selected()) moveAttachEffectTo(*this);
    updateLook();

    if (blockEnabled) return;
    recoverTimer -= engine::deltaTime();
    // Zero still counts as cooling down. With a recoverTime of 1 and frames of 0.5 seconds, the
    // timer goes 0.5, 0, -0.5, and the third frame opens the block.
    if (recoverTimer >= 0) return;
    blockEnabled = true;
    if (animator) animator->play(kOpenState);
}

void AttachBlock::updateLook() {
    if (occupiedLook) occupiedLook->setActive(looksOccupied());
    // The occupied look above is updated even where sprite updates are disabled. Below, an
    // animator takes precedence over the sprites, of which the first means usable and the second
    // not.
    if (disableSpriteUpdate) return;
    if (animator)
        animator->setBool("canUse", conditionCheck());
    else if (sr && sprites.size() >= 2)
        sr->sprite = sprites[conditionCheck() ? 0 : 1];
}
