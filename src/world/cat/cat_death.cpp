// The cat's death, from the touch that kills her to the level's reset.

#include "ads/ad_provider.h"
#include "core/audio/music_player.h"
#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/progress/data_manager.h"
#include "core/root_game_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/run_state.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "services/crashlytics_reporter.h"
#include "services/firebase_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/camera/camera_manager.h"
#include "world/cat/player_platformer_controller.h"
#include "world/tags.h"

namespace {

constexpr float kLingerTime = 0.75f; // seconds
constexpr float kFadeTime = 0.75f;   // seconds
constexpr float kEffectLife = 1;     // seconds
constexpr engine::Vec3 kInFront{0, 0, -5};
constexpr float kShake = 0.1f;
constexpr float kMusicVolume = 0.5f;
/// Chapter 1 shows no interstitial before this level.
constexpr int kFirstLevelWithAds = 6;

const engine::RunState kRunState{PlayerPlatformerController::totalDead, PlayerPlatformerController::deadCount,
                                 PlayerPlatformerController::playAdDeadTime,
                                 PlayerPlatformerController::debugInvincible};

} // namespace

void PlayerPlatformerController::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag == tags::kTrap) die(true, "Trap");
}

void PlayerPlatformerController::onCollisionEnter(const engine::Collision& collision) {
    if (collision.other.object().tag == tags::kEnemy) die(true, "Monster");
}

// Called twice for a death: with initDie true at the fatal touch or fall, and with false from
// UpdateDie once the fade has had its time. The isDead check keeps a second trap from counting the
// same death again.
void PlayerPlatformerController::die(bool initDie, const std::string& killer) {
    if (!initDie)
        settleDeath();
    else if (!isDead && !Invincible() && !GameManager::levelWon())
        beginDeath(killer);
}

void PlayerPlatformerController::beginDeath(const std::string& killer) {
    // Makes PhysicsObject skip steering and its casting moves, while UpdateDie goes on running
    // from UpdateM.
    SetCanMove(false);
    isDead = true;
    allowControl = false;
    objCollider->setEnabled(false);
    dead = kLingerTime;

    if (const auto& camera = CameraManager::_instance) {
        camera->isFollow = false;
        camera->CamShake(kShake);
    }
    // The animator stays on and can still change the hidden renderer's sprite, which is what
    // CatEcho copies.
    spriteRenderer->setEnabled(false);
    if (deadEffect) engine::stage().instantiate(*deadEffect, position() + kInFront)->destroy(kEffectLife);
    animator->setBool("dead", true);
    if (SoundManager::_instance) SoundManager::_instance->effect("die");

    ++totalDead;
    const std::string scene = LevelManager::currentLevelName();
    FirebaseManager::Die(scene, killer);
    DataManager::deadCount(scene, killer);
    if (MusicPlayer::_instance) MusicPlayer::_instance->smoothTargetVolume = kMusicVolume;
    CrashlyticsReporter::SetPlayerStateKey(CrashlyticsReporter::PlayerState::Dead);
    if (GameManager::_instance) GameManager::_instance->LoadResetLevel();
}

// Times the death in two stretches: 0.75 s of lingering, then 0.75 s of fading, about 1.5 s before
// settleDeath. fadingToBlack tells the two apart. After the second, dead stays at or below 0, and
// the early return keeps the level from being settled twice.
void PlayerPlatformerController::UpdateDie() {
    if (!isDead) {
        if (position().y < deadHeight) die(true, "Falling");
        return;
    }
    if (dead <= 0) return;
    dead -= engine::deltaTime();
    if (dead > 0) return;
    if (std::exchange(fadingToBlack, true)) return die(false, "Unknown");
    // Adding keeps the overshoot: a timer that ended at -0.01 begins the fade at 0.74.
    dead += kFadeTime;
    if (UIManager::_instance) UIManager::_instance->blackLightActive(UIManager::CoverAni::fadeIn);
}

void PlayerPlatformerController::settleDeath() {
    const bool counts =
        LevelManager::getChapter() != 1 || LevelManager::getCurrentLevelWithoutChapter() >= kFirstLevelWithAds;
    IAdProvider* const ads = RootGameManager::_instance ? RootGameManager::_instance->AdProvider() : nullptr;
    // The order of the tests matters: deadCount rises only where deaths count towards an ad, but
    // it rises even without a provider. With playAdDeadTime at 3, two deaths reset the level at
    // once and the third shows the ad.
    if (counts && ++deadCount >= playAdDeadTime && ads) {
        // The level resets when the ad closes.
        deadCount = 0;
        ads->ShowInterstitial();
    } else {
        GameManager::ResetLevel();
    }
}
