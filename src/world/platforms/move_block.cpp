/*
 * Builds its path from two child markers, leaves the travel to platform, and picks a sprite after
 * each update from the sign of the direction.
 */
#include "world/platforms/move_block.h"

void MoveBlock::describe(engine::Type<MoveBlock>& type) {
    type.base<platform>().field("sprites", &MoveBlock::sprites).field("childPoint", &MoveBlock::childPoint);
}

void MoveBlock::validate() const {
    platform::validate();
    if (childPoint.size() != 2) throw std::runtime_error("childPoint must name the two ends of the path");
    if (!get<engine::SpriteRenderer>()) throw std::runtime_error("a MoveBlock needs a SpriteRenderer on its object");
}

void MoveBlock::awake() {
    platform::awake();
    sr = get<engine::SpriteRenderer>();
}

void MoveBlock::start() {
    path.clear();
    // The local positions must be in the path before platform::start, which adds the platform's
    // own position to each point.
    for (const auto& marker : childPoint) path.emplace_back(marker->local().position);
    platform::start();
}

void MoveBlock::UpdateM() {
    platform::UpdateM();
    sr->sprite = sprites[sign > 0 ? 0 : 1];
}
