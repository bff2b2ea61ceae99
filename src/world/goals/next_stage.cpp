/*
 * Walks the cat out of the level through one timed routine. The touch starts it once, and
 * NextLevel() follows about 3.1 seconds later, after the flash, the wait and the fade.
 */
#include "world/goals/next_stage.h"

#include "core/game_manager.h"
#include "engine/physics/collider.h"
#include "ui/hud/ui_manager.h"
#include "world/cat/player_platformer_controller.h"
#include "world/tags.h"

namespace {

constexpr float kFlashTime = 0.1f; // seconds
constexpr float kLingerTime = 2;   // seconds
constexpr float kFadeTime = 1;     // seconds

void playWhiteCover(UIManager::CoverAni animation) {
    if (UIManager::_instance) UIManager::_instance->whiteLightActive(animation);
}

} // namespace

void NextStage::onTriggerEnter(engine::Collider& other) {
    // `loading` is never reset, so coming back into the trigger can't start a second routine.
    if (loading || !isCat(other) || PlayerPlatformerController::_instance->isDead) return;
    loading = true;
    _enterSound.Play();
    run(leave());
}

engine::Routine NextStage::leave() {
    GameManager::_instance->LoadNextLevel();
    playWhiteCover(UIManager::CoverAni::flash);
    co_await engine::seconds(kFlashTime);

    // Without control she can't slip into a lantern nearby and come back out of it.
    PlayerPlatformerController::_instance->allowControl = false;
    // She vanishes only after the flash has had its 0.1 seconds.
    PlayerPlatformerController::_instance->Hide(true);
    co_await engine::seconds(kLingerTime);

    // The fade gets its full second before the scene changes.
    playWhiteCover(UIManager::CoverAni::fadeIn);
    co_await engine::seconds(kFadeTime);
    GameManager::_instance->NextLevel();
}
