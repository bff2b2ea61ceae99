/*
 * Keeps the state of the level's fish in two statics, which other code can read after the object
 * is gone. start() sets them from the checkpoint's copy and the bank, and a touch then changes
 * only itemCollected. GetFishState() folds the pair into one of four states.
 */
#include "world/goals/item.h"

#include "core/audio/sound_manager.h"
#include "core/level_manager.h"
#include "core/progress/item_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/run_state.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "ui/hud/ui_manager.h"
#include "world/goals/check_point.h"
#include "world/tags.h"

namespace {

constexpr engine::Color kBankedBefore{1, 1, 1, 0.5f};

const engine::RunState kRunState{Item::itemCollected, Item::firstCollect};

void showFishHeld() {
    if (UIManager::_instance) UIManager::_instance->getBox(true);
}

} // namespace

void Item::describe(engine::Type<Item>& type) {
    type.field("hideOnStart", &Item::hideOnStart).field("noResetItem", &Item::noResetItem);
    type.method("destoryObj", &Item::destoryObj);
}

Item::FishState Item::GetFishState() {
    if (firstCollect) return itemCollected ? FishState::FirstGet : FishState::NotGet;
    // A fish banked in an earlier win gives Got until it is touched again, then GetAgain.
    return itemCollected ? FishState::GetAgain : FishState::Got;
}

void Item::start() {
    if (!noResetItem) itemCollected = CheckPoint::itemCollected;
    firstCollect = true;
    if (itemCollected) {
        showFishHeld();
        object().destroy();
    } else if (ItemManager::fishBanked(LevelManager::currentLevelName())) {
        object().getInChildren<engine::SpriteRenderer>()->color = kBankedBefore;
        showFishHeld();
        firstCollect = false;
    }
    // Comes last, so that the statics and the HUD are set even while the fish is still hidden.
    if (hideOnStart) object().setActive(false);
}

void Item::onTriggerEnter(engine::Collider& other) {
    if (!isCat(other)) return;
    itemCollected = true;
    // One touch is enough; the object stays to play its effect, and destoryObj() can remove it
    // afterwards.
    get<engine::BoxCollider>()->setEnabled(false);
    get<engine::Animator>()->play("fish_effect");
    if (UIManager::_instance) UIManager::_instance->whiteLightActive(UIManager::CoverAni::flash);
    if (SoundManager::_instance) SoundManager::_instance->effect("collect");
    // A fish banked before already shows in the HUD since start(), so only a first one gets the
    // box effect from its position.
    if (!firstCollect)
        showFishHeld();
    else if (UIManager::_instance)
        UIManager::_instance->getBoxEffect(position());
}
