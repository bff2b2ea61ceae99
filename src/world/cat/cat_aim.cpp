// The cat's aim: which block she marks, and what the action button does.

#include "engine/scene/gizmos.h"
#include "services/crashlytics_reporter.h"
#include "story/story_trigger.h"
#include "ui/hud/ui_manager.h"
#include "world/blocks/attach_block.h"
#include "world/cat/player_platformer_controller.h"
#include "world/switches/pressure_plate.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec3 kArrowOffset{0, 0.5f, -5};
/// Behind the camera.
constexpr Vec3 kArrowParked{0, 0, -500};

} // namespace

// One press does one thing, and the order decides which: ad checkpoint, story, pressure plate,
// then the marked block. The selected block gets the press when nothing is marked or when it does
// not let another be chosen.
void PlayerPlatformerController::activeAttach() {
    CrashlyticsReporter::SetLastActionKey(CrashlyticsReporter::PlayerAction::Active);
    if (!AllowControl()) return;

    const engine::Ref<Block> selection = Block::selectedObject;
    if (CheckPointAd) {
        if (UIManager::_instance) UIManager::_instance->showCheckPointAdPanel(true);
    } else if (storyZone) {
        storyZone->callStory();
    } else if (pressZone) {
        pressZone->trigger();
    } else if (Block::target && (!selection || selection->CanSelectOther())) {
        Block::target->clickOn();
    } else if (selection) {
        selection->clickOn();
    }
}

// Chooses afresh at each call, so the mark moves on as soon as another block ranks better, and
// goes away when control is lost.
void PlayerPlatformerController::UpdateBlock() {
    const engine::Ref<Block> choice = AllowControl() ? chooseTarget() : nullptr;
    if (!choice) return UntargetBlock();

    Block::target = choice;
    if (!lockArrow) return;
    lockArrow->setParent(&choice->object());
    lockArrow->setAngle(0);
    lockArrow->setPosition(choice->position() + kArrowOffset);
}

engine::Ref<Block> PlayerPlatformerController::chooseTarget() const {
    // While a block is selected there is no new target, unless the occupied AttachBlock lets
    // another be chosen.
    const auto lantern = AttachBlock::occupied();
    if (Block::selectedObject && !(lantern && lantern->CanSelectOther())) return nullptr;

    // Any block in the direction she steers beats every other; then the nearest wins, and then the first.
    const Vec2 steering(controlDirection(), ControlDirectionVertical());
    engine::Ref<Block> best;
    std::pair<bool, float> bestRank;
    for (const engine::Ref<Block>& block : Block::BlockListCache()) {
        if (!block || !block->CanUpdate() || block->selected() || !block->conditionCheck()) continue;
        const Vec2 offset = block->xy() - xy();
        // An axis she does not steer gives 0 and rules nothing out. When she steers right, a block
        // 3 to the right ranks (false, 3) and beats one 1 to the left, (true, 1), since false
        // sorts before true.
        const bool elsewhere = offset.x * steering.x < 0 || offset.y * steering.y < 0;
        const std::pair rank(elsewhere, glm::length(offset));
        if (!best || rank < bestRank) {
            best = block;
            bestRank = rank;
        }
    }
    return best;
}

void PlayerPlatformerController::UntargetBlock() {
    // Letting go of the block comes first; a parked arrow that still hung on it would move along
    // with it.
    deselectArrow();
    if (!lockArrow) return;
    lockArrow->setPosition(kArrowParked);
    lockArrow->setAngle(0);
}

void PlayerPlatformerController::deselectArrow() {
    Block::target = nullptr;
    if (lockArrow) lockArrow->setParent(nullptr);
}

void PlayerPlatformerController::drawGizmos(engine::Gizmos& gizmos) const {
    gizmos.circle(xy(), attachRange, engine::Gizmos::kRed);
}
