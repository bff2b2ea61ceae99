/*
 * Carries out the cues of the second chapter's ending, and dresses the double that acts the cat's
 * part. The methods named in describe are small steps: they set the double's animation parameters,
 * open or close the portal, flash the screen, and finally pass control on to the StoryManager.
 * Both classes do their preparation in awake.
 */
#include "story/endings/boss2_story_ending_controller.h"

#include "core/audio/sound_manager.h"
#include "core/level_manager.h"
#include "core/progress/item_manager.h"
#include "story/story_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/cat/player_platformer_controller.h"
#include "world/effects/portal.h"

void Boss2StoryEndingController::describe(engine::Type<Boss2StoryEndingController>& type) {
    using Ending = Boss2StoryEndingController;
    type.field("playerAnimator", &Ending::playerAnimator)
        .field("portal", &Ending::portal)
        .field("_portalSound", &Ending::_portalSound);
    // Cues are found by these strings, so renaming one here breaks the sequences that call it.
    type.method("startStory", &Ending::startStory)
        .method("startStory2", &Ending::startStory2)
        .method("jump", &Ending::jump)
        .method("setSpeed", &Ending::setSpeed)
        .method("flash", &Ending::flash)
        .method("hidePlayer", &Ending::hidePlayer)
        .method("openPortal", &Ending::openPortal)
        .method("finish", &Ending::finish);
}

void Boss2StoryEndingController::awake() {
    // Makes this object the one that the story's steps are addressed to from outside the
    // StoryManager.
    StoryManager::outerStoryController = &object();
    // The level counts as completed when the ending appears, not when it finishes.
    LevelManager::markCompleted(LevelManager::currentLevelName());
    openPortal(0);
}

void Boss2StoryEndingController::jump(int amount) {
    playerAnimator->setFloat("velocityY", static_cast<float>(amount));
    playerAnimator->setBool("grounded", amount == 0);
}

void Boss2StoryEndingController::flash() {
    UIManager::_instance->whiteLightActive(UIManager::CoverAni::flash);
    _portalSound.Play();
}

void Boss2StoryEndingController::openPortal(int show) {
    // The particles are switched along with the animation, so that a closed portal sheds none.
    portal->get<PortalParticleSpawner>()->setEnabled(show > 0);
    portal->restart(show > 0 ? "portal_open" : "portal_close");
}

void Boss2StoryEndingController::finish() {
    StoryManager::_instance->nextStory();
}

void CatDouble::describe(engine::Type<CatDouble>& type) {
    type.method("playMoveSound", &CatDouble::playMoveSound).method("playDropSound", &CatDouble::playDropSound);
}

void CatDouble::awake() {
    // The skin is put on only if there is an ItemManager; otherwise the double keeps the look it
    // came with.
    if (ItemManager::_instance) ItemManager::_instance->loadSkin(*get<engine::Animator>());
    // She waits under it, so that her lines still point at the right place.
    PlayerPlatformerController::_instance->Hide(true);
    // She is moved once, and does not follow the double afterwards.
    PlayerPlatformerController::_instance->object().setXy(xy());
}

void CatDouble::playMoveSound() {
    // Without a SoundManager the step is silent, and the sequence goes on.
    if (SoundManager::_instance) SoundManager::_instance->playCharacterSound("move");
}

void CatDouble::playDropSound() {
    if (SoundManager::_instance) SoundManager::_instance->playCharacterSound("onGround");
}
