/*
 * Switches blocks between floating and sinking through _affectedByWater, either as the cat enters
 * and leaves or on a toggle.
 */
#include "world/blocks/floating_blocks.h"

#include "engine/graphics/sprite_renderer.h"
#include "world/blocks/trade_block.h"

void AttachFloatingBlock::awake() {
    AttachBlock::awake();
    // Saved before she can get in, as attaching overwrites the flag.
    origialFloat = _affectedByWater;
}

void AttachFloatingBlock::OnAttachChangeFinal(bool attached) {
    // A trade takes the selection away for a moment, but leaves her inside.
    const bool inside = attached || selectedObject.as<TradeBlock>();
    // If it floats when empty, true != true makes it sink with her inside; if it sinks when empty,
    // true != false makes it float.
    _affectedByWater = inside != origialFloat;
}

void FloatingBlock::describe(engine::Type<FloatingBlock>& type) {
    type.base<ToggleBlock>()
        .field("activing", &FloatingBlock::activing)
        .field("sprites", &FloatingBlock::sprites)
        .field("sr", &FloatingBlock::sr);
    type.method("Activate", &FloatingBlock::Activate);
}

void FloatingBlock::Activate(bool on) {
    activing = _affectedByWater = on;
    if (sr && sprites.size() >= 2) sr->sprite = sprites[on ? 0 : 1];
    Dirty = true;
}
