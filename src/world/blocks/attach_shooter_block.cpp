/*
 * Turns leaving the lantern into a delayed shot. OnUnAttached stops the spin, blocks the cat's
 * controls and restarts the wind-up animation, whose event later calls Shoot to free and launch
 * her. The flag windingUp ties the two together: it is set on leaving and cleared by the first
 * Shoot, so a stray or repeated event does nothing.
 */
#include "world/blocks/attach_shooter_block.h"

#include "engine/animation/animator.h"
#include "engine/scene/stage.h"
#include "world/cat/player_platformer_controller.h"

namespace {

constexpr const char* kShootState = "attachblock_shoot";

} // namespace

void AttachShooterBlock::describe(engine::Type<AttachShooterBlock>& type) {
    type.base<AttachBlock>()
        .field("_rotateSpeed", &AttachShooterBlock::_rotateSpeed)
        .field("_clockwise", &AttachShooterBlock::_clockwise)
        .field("_shootForce", &AttachShooterBlock::_shootForce)
        .field("_shootStartOffset", &AttachShooterBlock::_shootStartOffset);
    type.method("Shoot", &AttachShooterBlock::Shoot);
}

void AttachShooterBlock::validate() const {
    AttachBlock::validate();
    if (const auto own = get<engine::Animator>(); !own || !own->stateCalls(kShootState, "Shoot"))
        throw std::runtime_error("a shooter lantern needs a state 'attachblock_shoot' with an event that calls Shoot");
}

void AttachShooterBlock::onDestroy() {
    // If destroyed in mid wind-up, it can't wait for the animation's event, so she is let out now.
    if (!engine::stage().unloading()) Shoot();
    AttachBlock::onDestroy();
}

void AttachShooterBlock::OnAttached(const engine::Ref<Block>& lastObject) {
    AttachBlock::OnAttached(lastObject);
    if (const auto& cat = PlayerPlatformerController::_instance) cat->object().setXy(xy());
    _currentRotateSpeed = _rotateSpeed;
}

void AttachShooterBlock::UpdateM() {
    AttachBlock::UpdateM();
    if (_currentRotateSpeed <= 0) return;
    const float turn = _currentRotateSpeed * engine::deltaTime();
    // At 90 degrees per second, 0.02 s gives a turn of 1.8; clockwise from 1 that is -0.8, which
    // wraps to 359.2.
    object().setAngle(glm::mod(object().angle() + (_clockwise ? -turn : turn), 360.f));
}

void AttachShooterBlock::OnUnAttached() {
    _currentRotateSpeed = 0;
    windingUp = true;
    if (const auto& cat = PlayerPlatformerController::_instance) cat->AllowControlFlag = ControlFlags::Block;
    if (animator) animator->restart(kShootState);
}

void AttachShooterBlock::Shoot() {
    const auto& cat = PlayerPlatformerController::_instance;
    if (!std::exchange(windingUp, false) || !cat) return;
    EnterCooldown();
    cat->AllowControlFlag = ControlFlags::None;
    releaseCat();
    // With storeSpeed just the length of her stored velocity counts; the direction is the
    // lantern's, at the angle where the spin stopped.
    cat->AddForce(object().up() * (storeSpeed ? glm::length(playerStoredSpeed) : _shootForce));
    cat->object().setXy(xy() + object().up() * _shootStartOffset);
}
