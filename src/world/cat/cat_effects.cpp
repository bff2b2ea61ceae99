/*
 * Two helpers for the cat's looks: one raises puffs from a pool of animators that it detaches at
 * the start, the other copies her sprite and facing onto its own renderer.
 */
#include "world/cat/cat_effects.h"

#include "engine/animation/animator.h"
#include "engine/base/dice.h"
#include "engine/graphics/sprite_renderer.h"
#include "world/cat/player_platformer_controller.h"

namespace {

constexpr int kFewestPuffs = 2;
constexpr int kMostPuffs = 5;
constexpr int kPuffAnimations = 6;
constexpr float kSpread = 0.3f; // units each way

} // namespace

void JumpSmoke::start() {
    smokes = object().getAll<engine::Animator>();
    // Smoke stays where it was raised.
    for (const auto& smoke : smokes) smoke->object().setParent(nullptr);
}

void JumpSmoke::spawnSmoke(float speed) {
    // An empty pool would also make the modulo below divide by zero.
    if (smokes.empty()) return;
    engine::Random& random = engine::random();
    for (int puffs = random.range(kFewestPuffs, kMostPuffs + 1); puffs > 0; --puffs) {
        // Takes the animators in turn across calls, so the one used longest ago is restarted
        // first. With 4 in the pool and the pivot at 3, three puffs use 3, 0 and 1.
        engine::Animator& smoke = *smokes[spawnPivot];
        smoke.speed = speed;
        smoke.restart(fmt::format("JumpSmoke0{}", random.range(1, kPuffAnimations + 1)));
        smoke.object().setPosition(position() + engine::Vec3(random.range(-kSpread, kSpread), 0, 0));
        spawnPivot = (spawnPivot + 1) % smokes.size();
    }
}

void CatEcho::lateUpdate() {
    const auto& cat = PlayerPlatformerController::_instance;
    if (!cat) return;
    engine::SpriteRenderer& echo = *get<engine::SpriteRenderer>();
    echo.sprite = cat->SpriteRenderer()->sprite;
    echo.flipX = cat->SpriteRenderer()->flipX;
}
