/*
 * Turns a trigger contact into the cat's death, a broken block or both; `invest` picks whether
 * entering or leaving counts, so one pass through the area strikes once.
 */
#include "world/machines/player_killer.h"

#include "engine/physics/collider.h"
#include "world/blocks/block.h"
#include "world/cat/player_platformer_controller.h"
#include "world/tags.h"

void PlayerKiller::describe(engine::Type<PlayerKiller>& type) {
    type.field("killType", &PlayerKiller::killType)
        .field("destroyBlock", &PlayerKiller::destroyBlock)
        .field("invest", &PlayerKiller::invest);
}

void PlayerKiller::onTriggerEnter(engine::Collider& other) {
    if (!invest) strike(other.object());
}

void PlayerKiller::onTriggerExit(engine::Collider& other) {
    // Slipping into a lantern ends her contacts too, but that isn't leaving.
    if (invest && other.enabled()) strike(other.object());
}

void PlayerKiller::strike(engine::Object& victim) const {
    const bool breaks = destroyBlock && victim.get<Block>();
    if (victim.tag != tags::kPlayer && !breaks) return;

    if (const auto& cat = PlayerPlatformerController::_instance) {
        // The victim may be a block with the cat somewhere inside it, so her own place decides. It
        // is asked before the destroy below, while the victim is still there to compare with.
        if (cat->object().isWithin(victim)) cat->die(true, killType);
        if (breaks) cat->deselectArrow();
    }
    if (breaks) victim.destroy();
}
