/*
 * Throws the cat along `direction` for as long as she is in the trigger, with a sound only at the
 * start of each visit.
 */
#include "world/machines/jump_mushroom.h"

#include "core/audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "world/cat/player_platformer_controller.h"
#include "world/tags.h"

void JumpMushroom::describe(engine::Type<JumpMushroom>& type) {
    type.field("force", &JumpMushroom::force)
        .field("fixDirection", &JumpMushroom::fixDirection)
        .field("useDegree", &JumpMushroom::useDegree)
        .field("degree", &JumpMushroom::degree);
}

void JumpMushroom::onTriggerStay(engine::Collider& other) {
    const auto cat = other.get<PlayerPlatformerController>();
    if (!cat) return;
    if (!fixDirection) aim();
    // Set again at each call, so she keeps the full push until she is out.
    cat->setTargetVelocity(direction * force, true);
    if (const auto ani = get<engine::Animator>()) ani->play("jumpMushroom");
    // The exchange gives the old value, so only the first contact is heard.
    if (!std::exchange(entered, true) && SoundManager::_instance) SoundManager::_instance->objectSound("mushroom");
}

void JumpMushroom::onTriggerExit(engine::Collider& other) {
    // Other things leaving the trigger must not make the sound play again while she is still
    // inside.
    if (isCat(other)) entered = false;
}
