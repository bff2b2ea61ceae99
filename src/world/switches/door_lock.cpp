/*
 * Opens and shuts a door by switching its sprite and box collider and telling its animator.
 * Activate() works out the new state from the switch, adds sound and shake, and leaves the rest to
 * updateButton(), which awake() also uses to apply the starting state.
 */
#include "world/switches/door_lock.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "world/camera/camera_manager.h"

namespace {

constexpr float kShake = 0.1f;

} // namespace

void doorLock::describe(engine::Type<doorLock>& type) {
    type.field("open", &doorLock::open)
        .field("oneTimeTrigger", &doorLock::oneTimeTrigger)
        .field("invest", &doorLock::invest)
        .field("sound", &doorLock::sound);
    type.method("Activate", &doorLock::Activate).method("updateButton", &doorLock::updateButton);
}

void doorLock::awake() {
    updateButton(open);
    // One that begins open is not seen opening.
    if (const auto animator = get<engine::Animator>(); animator && open) animator->play("open");
}

void doorLock::updateButton(bool opened) {
    open = opened;
    if (const auto sr = get<engine::SpriteRenderer>()) sr->setEnabled(!open);
    if (const auto col = get<engine::BoxCollider>()) col->setEnabled(!open);
    if (const auto animator = get<engine::Animator>()) animator->setBool("open", open);
}

void doorLock::Activate(bool on) {
    // This comes before `invest` is applied, so an inverted door that has been shut by its switch
    // stays shut.
    if (oneTimeTrigger && !on) return;
    // Inverted, on gives true != true, which is shut, and off gives open.
    const bool opens = on != invest;
    // Must be compared before updateButton() overwrites `open`, or no change would ever be heard.
    if (opens != open) sound.Play();
    updateButton(opens);
    if (open && CameraManager::_instance) CameraManager::_instance->CamShake(kShake);
}
