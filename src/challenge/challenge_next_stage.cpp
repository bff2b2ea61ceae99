/*
 * Plays the end of a won level and then hands over to the run. The trigger freezes the cat and
 * starts a routine, which flashes white, hides her, fades to black and reports the win about 1.6
 * seconds after the touch. Without a run it goes to the level view instead.
 */
#include "challenge/challenge_next_stage.h"

#include "challenge/challenge_manager.h"
#include "core/level_manager.h"
#include "engine/physics/collider.h"
#include "ui/hud/ui_manager.h"
#include "world/cat/player_platformer_controller.h"
#include "world/goals/item.h"
#include "world/tags.h"

namespace {

constexpr float kFlashTime = 0.1f; // seconds
constexpr float kLingerTime = 1;   // seconds
constexpr float kFadeTime = 0.5f;  // seconds

void playBlackCover(UIManager::CoverAni animation) {
    if (UIManager::_instance) UIManager::_instance->blackLightActive(animation);
}

} // namespace

void ChallengeNextStage::onTriggerEnter(engine::Collider& other) {
    const auto& cat = PlayerPlatformerController::_instance;
    // The flag lets one exit fire only once, and a cat that is already dead can't win by falling
    // into it.
    if (_triggered || !isCat(other) || cat->isDead) return;
    _triggered = true;
    // The level is won: she can neither die of it now nor slip into a lantern that is about to go.
    cat->invincible = true;
    cat->allowControl = false;
    _enterSound.Play();
    run(CompleteLevel());
}

engine::Routine ChallengeNextStage::CompleteLevel() {
    if (UIManager::_instance) UIManager::_instance->whiteLightActive(UIManager::CoverAni::flash);
    co_await engine::seconds(kFlashTime);
    // She is looked up again after the wait, as she may have gone in the meantime.
    if (const auto& cat = PlayerPlatformerController::_instance) cat->Hide(true);
    co_await engine::seconds(kLingerTime);
    playBlackCover(UIManager::CoverAni::fadeIn);
    co_await engine::seconds(kFadeTime);

    playBlackCover(UIManager::CoverAni::fadeOut);
    // Read and cleared in one step, so that this level's fish can't count for the next level too.
    const bool fishTaken = std::exchange(Item::itemCollected, false);
    if (ChallengeManager::_instance)
        ChallengeManager::_instance->OnLevelComplete(fishTaken);
    else
        LevelManager::ToLevelView();
}
