/*
 * Carries the hidden cat to a linked lantern once she has waited out a delay. OnAttached starts
 * the timer, UpdateM counts it down and then moves her a little on each update, and arrival ends
 * the selection. Every way out passes through selectObject(false), which gives back her controls
 * and stops the wisp, whether she arrives, is let go early or loses her destination. OnUnAttached
 * then tells an arrival from an ordinary exit by _completingTransport.
 */
#include "world/blocks/transport_block.h"

#include "engine/graphics/particles.h"
#include "engine/math/easing.h"
#include "engine/scene/gizmos.h"
#include "engine/scene/stage.h"
#include "world/cat/player_platformer_controller.h"
#include "world/props/thread.h"

using engine::Vec2;

namespace {

constexpr engine::Vec3 kEffectOffset{0, 0, -0.1f};

} // namespace

void TransportBlock::describe(engine::Type<TransportBlock>& type) {
    type.base<AttachBlock>()
        .field("linkedDestination", &TransportBlock::linkedDestination)
        .field("delayBeforeTransport", &TransportBlock::delayBeforeTransport)
        .field("transportSpeed", &TransportBlock::transportSpeed)
        .field("arrivalThreshold", &TransportBlock::arrivalThreshold)
        .field("transportVfxTemplate", &TransportBlock::transportVfxTemplate)
        .field("thread", &TransportBlock::thread);
}

void TransportBlock::start() {
    AttachBlock::start();
    if (thread && linkedDestination) thread->ends = {&linkedDestination->object()};
}

void TransportBlock::onDestroy() {
    // The wisp hangs on the cat, and would stay with her for good.
    if (_isTransporting) EndTransport();
    AttachBlock::onDestroy();
}

void TransportBlock::OnAttached(const engine::Ref<Block>& lastObject) {
    AttachBlock::OnAttached(lastObject);
    _delayTimer = delayBeforeTransport;
}

void TransportBlock::UpdateM() {
    AttachBlock::UpdateM();
    // Set before the early return, so that the thread also goes dark once she has left.
    if (thread) thread->lit = selected();
    if (!selected()) return;

    if (!linkedDestination || linkedDestination == this) {
        // The far end may be destroyed while she is on her way.
        if (_isTransporting) unSelect();
    } else if (_delayTimer > 0) {
        // The update that brings the timer to zero doesn't move her yet; the journey begins on the
        // next one.
        _delayTimer -= engine::deltaTime();
    } else {
        if (!_isTransporting) beginTransport();
        carry();
    }
}

void TransportBlock::beginTransport() {
    PlayerPlatformerController& cat = *PlayerPlatformerController::_instance;
    _isTransporting = true;
    cat.AllowControlFlag = ControlFlags::Block;
    // Without a template she still travels, just with no wisp.
    if (!transportVfxTemplate) return;
    const auto effect = engine::stage().instantiate(*transportVfxTemplate, &cat.object());
    effect->setLocalPosition(kEffectOffset);
    _transportVfxInstance = effect->get<engine::ParticleSystem>();
    if (_transportVfxInstance) _transportVfxInstance->play();
}

void TransportBlock::carry() {
    engine::Object& cat = PlayerPlatformerController::_instance->object();
    moveAttachEffectTo(*linkedDestination);
    const Vec2 goal = linkedDestination->xy() + linkedDestination->placeOffset;
    if (glm::distance(cat.xy(), goal) > arrivalThreshold)
        return cat.setXy(engine::moveTowards(cat.xy(), goal, transportSpeed * engine::deltaTime()));

    // Closes the last gap, up to arrivalThreshold, so that she comes out exactly at the goal.
    cat.setPosition({goal, 0});
    // Raised just around unSelect, because OnUnAttached runs inside that call and reads it.
    _completingTransport = true;
    unSelect();
    _completingTransport = false;
}

void TransportBlock::EndTransport() {
    if (const auto& cat = PlayerPlatformerController::_instance) cat->AllowControlFlag = ControlFlags::None;
    if (const auto effect = std::exchange(_transportVfxInstance, nullptr)) effect->stop();
}

void TransportBlock::selectObject(bool on, const engine::Ref<Block>& lastObject) {
    if (!on) {
        // Clearing the flag here keeps onDestroy from ending the same journey twice.
        if (std::exchange(_isTransporting, false)) EndTransport();
        _delayTimer = 0;
    }
    AttachBlock::selectObject(on, lastObject);
}

void TransportBlock::OnUnAttached() {
    if (!_completingTransport) return AttachBlock::OnUnAttached();
    // She is already at the far end, so the base exit, meant for leaving this lantern, is passed
    // over and she pops upwards there.
    releaseCat();
    PlayerPlatformerController::_instance->setTargetVelocity(kExitVelocity, true);
}

void TransportBlock::drawGizmos(engine::Gizmos& gizmos) const {
    if (linkedDestination) gizmos.line(xy(), linkedDestination->xy(), engine::Gizmos::kYellow);
}
