/*
 * Shows the final counts of deaths and fish from the preferences, and cycles a text's colour. The
 * two components are independent: one fills its texts once in start(), the other works on each
 * update.
 */
#include "ui/game_end_controller.h"

#include "core/progress/data_manager.h"
#include "core/progress/item_manager.h"
#include "core/root_game_manager.h"
#include "engine/base/clock.h"
#include "engine/storage/preferences.h"

namespace {

constexpr double kFlashPeriod = 2; // seconds

} // namespace

void GameEndController::describe(engine::Type<GameEndController>& type) {
    type.field("deadRecordText", &GameEndController::deadRecordText)
        .field("totalFishRecordText", &GameEndController::totalFishRecordText)
        .field("verticalLayoutGroup", &GameEndController::verticalLayoutGroup);
}

void GameEndController::start() {
    deadRecordText->text = std::to_string(engine::prefs().getInt(DataManager::kDeaths));
    totalFishRecordText->text = std::to_string(engine::prefs().getInt(ItemManager::kFishCollected));
    // Comes after both texts are set, since their new lengths can change the layout.
    RootGameManager::InvokeAfter(
        *this, [this] { engine::ui::Layout::rebuild(verticalLayoutGroup->object()); }, 0);
}

void FlashingText::describe(engine::Type<FlashingText>& type) {
    type.field("text", &FlashingText::text).field("gradient", &FlashingText::gradient);
}

void FlashingText::update() {
    // At 5 seconds, 5 / 2 = 2.5 leaves 0.5, the middle of the gradient. A gradient whose ends
    // differ jumps at each turn.
    if (text) text->color = gradient.evaluate(static_cast<float>(glm::fract(engine::clock().time() / kFlashPeriod)));
}
