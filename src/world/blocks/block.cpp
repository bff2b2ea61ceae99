/*
 * Keeps the one selection that all blocks share, and the list of live blocks, which they join in
 * awake and leave in onDestroy.
 */
#include "world/blocks/block.h"

#include "engine/physics/collider.h"
#include "world/cat/player_platformer_controller.h"

void Block::describe(engine::Type<Block>& type) {
    type.base<BaseMapObject>().field("blockEnabled", &Block::blockEnabled).field("canBeTrade", &Block::canBeTrade);
}

void Block::cleanUp() {
    blockList.clear();
    target = selectedObject = nullptr;
}

void Block::unSelect() {
    // The selection is emptied before the callback, so selected() is already false inside it.
    if (const auto block = std::exchange(selectedObject, nullptr)) block->selectObject(false, nullptr);
}

void Block::clickOn() {
    if (selected()) return unSelect();
    if (!conditionCheck()) return;
    const engine::Ref<Block> last = std::exchange(selectedObject, this);
    // The old block is told after the new one is stored, so while letting go it can see what
    // replaces it; AttachFloatingBlock relies on this.
    if (last) last->selectObject(false, nullptr);
    selectObject(true, last);
}

bool Block::conditionCheck() const {
    const auto& cat = PlayerPlatformerController::_instance;
    return cat && blockEnabled && glm::distance(xy(), cat->xy()) <= cat->attachRange;
}

void Block::FixedUpdateM() {
    BaseMapObject::FixedUpdateM();
    if (isBlock) chooseLayer(position().y);
}

void Block::awake() {
    BaseMapObject::awake();
    blockList.add(*this);
    isBlock = objCollider && !objCollider->isTrigger();
}

void Block::onDestroy() {
    BaseMapObject::onDestroy();
    blockList.remove(*this);
}
