/*
 * Swaps the god's two figures around a hit and plays the burst and the recovery. activeHit shows
 * the small god and starts the burst; memoryStarFinish brings the great one back, unless this was
 * the last life. Which of the two endings applies is read from the controller's bossHp at each
 * step.
 */
#include "story/boss3/hitter.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "story/boss3/intro.h"
#include "world/goals/memory_star.h"
#include "world/props/faders.h"

namespace {

constexpr const char* kBurstState = "godTest";
constexpr const char* kRecoverState = "godRecover";

} // namespace

void Boss3Hitter::describe(engine::Type<Boss3Hitter>& type) {
    type.field("oriGod", &Boss3Hitter::oriGod)
        .field("spriteRenderer", &Boss3Hitter::spriteRenderer)
        .field("memoryStar", &Boss3Hitter::memoryStar)
        .field("godSkinBlack", &Boss3Hitter::godSkinBlack)
        .field("_recoverSound", &Boss3Hitter::_recoverSound);
    type.method("StartRecover", &Boss3Hitter::StartRecover).method("memoryStarFinish", &Boss3Hitter::memoryStarFinish);
}

void Boss3Hitter::validate() const {
    get<engine::Animator>()->requireStates({kBurstState, kRecoverState});
}

void Boss3Hitter::activeHit() {
    hideGod();
    // bossHp must still include the life being taken. Were it lowered from 2 to 1 before this, the
    // first hit would blacken the pieces like the last.
    if (Boss3Story::onLastLife()) {
        for (const auto& piece : memoryStar->childMemory->children()) {
            piece->get<engine::SpriteRenderer>()->sprite = godSkinBlack;
            piece->get<AlphaChanger>()->changeAlpha = true;
        }
    }
    get<engine::Animator>()->restart(kBurstState);
}

void Boss3Hitter::showGreat(bool great) const {
    oriGod->setActive(!great);
    spriteRenderer->object().setActive(great);
}

void Boss3Hitter::StartRecover() {
    if (!Boss3Story::onLastLife()) _recoverSound.Play();
}

void Boss3Hitter::memoryStarFinish() {
    if (Boss3Story::onLastLife()) return;
    get<engine::Animator>()->play(kRecoverState);
    recover();
}
