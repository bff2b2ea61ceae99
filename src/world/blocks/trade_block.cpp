/*
 * Swaps the block with the cat, or with the lantern that was selected just before it. It never
 * stays selected: a swap with a lantern hands the selection back to that lantern, and a swap with
 * the cat leaves none. Each swap is counted and starts a flare, which update then cools down to
 * its resting value.
 */
#include "world/blocks/trade_block.h"

#include "core/audio/sound_manager.h"
#include "core/progress/data_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "world/blocks/attach_block.h"
#include "world/cat/player_platformer_controller.h"

using engine::Vec2;

namespace {

/// Its centre is this much higher above the ground than hers.
constexpr float kGroundLift = 0.095f;
constexpr float kEffectPace = 2; // per second
constexpr float kAfterglow = 0.48f;

void putDown(BaseMapObject& block, Vec2 place) {
    block.unattach();
    block.object().setXy(place);
    if (block.Rb2d()) block.Rb2d()->setVelocity(Vec2(0));
    block.Dirty = true;
}

} // namespace

bool TradeBlock::conditionCheck() const {
    // A selected block that may not be traded rules out the swap, even with the cat.
    return Block::conditionCheck() && (!selectedObject || selectedObject->canBeTrade);
}

void TradeBlock::selectObject(bool on, const engine::Ref<Block>& lastObject) {
    if (!on) return;
    selectedObject = nullptr;
    if (lastObject.as<AttachBlock>())
        swapWithLantern(*lastObject);
    else if (PlayerPlatformerController::_instance)
        swapWithCat();
    else
        return;

    if (SoundManager::_instance) SoundManager::_instance->objectSound("attachIn");
    DataManager::addData(DataManager::kTrades, 1);
    playEffect();
}

void TradeBlock::swapWithLantern(Block& lantern) {
    const Vec2 here = xy();
    putDown(*this, lantern.xy());
    putDown(lantern, here);
    // By now the lantern has been told that it was let go. Writing the selection directly keeps
    // her inside without a second selectObject(true).
    selectedObject = &lantern;
}

void TradeBlock::swapWithCat() {
    PlayerPlatformerController& cat = *PlayerPlatformerController::_instance;
    // Saved first, since putDown moves this block before the cat takes its old place.
    const Vec2 here = xy();
    // With a grounded cat at height 1 the block goes to 1.095; in the air it takes her exact
    // height.
    putDown(*this, cat.xy() + Vec2(0, cat.IsGrounded() ? kGroundLift : 0));
    cat.object().setXy(here);
    cat.setTargetVelocity(Vec2(0), true);
}

void TradeBlock::update() {
    // From 1 down to -2 at 2 per second takes 1.5 s.
    if (effectRate > kEffectAtRest)
        setEffectRate(std::max(effectRate - kEffectPace * engine::deltaTime(), kEffectAtRest));
}

void TradeBlock::setEffectRate(float rate) {
    effectRate = rate;
    const auto sr = get<engine::SpriteRenderer>();
    if (!sr) return;
    engine::Material& material = sr->material();
    material.setFloat("_Burn_Value_1", std::max(rate, 0.f));
    material.setFloat("_Brightness_Fade_1", std::max(rate, 0.f));
    // The glow stays at 0.48 while the rate is above 0, then fades: 0.24 at -1, and 0 at -2.
    material.setFloat("_Add_Fade_1", kAfterglow * (1 - std::min(rate, 0.f) / kEffectAtRest));
}
