/*
 * Runs a pickup from waiting to removal. While it waits, update() trades the volume of its own
 * sound against the music's by the distance to the cat. A touch records the pickup in the
 * preferences and starts a routine that stops scaled time and shows the picture. That routine
 * never restarts the clock: storyEnd() undoes the show, and animationEnd() removes the object,
 * both registered by name for calls from outside.
 */
#include "world/goals/collection.h"

#include "core/audio/music_player.h"
#include "core/audio/sound_manager.h"
#include "core/level_manager.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "services/achievements/achievement_manager.h"
#include "story/story_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/cat/player_platformer_controller.h"
#include "world/tags.h"

namespace {

constexpr float kShortestShow = 1.5f; // seconds of real time

// Chapter "3" is stored under "3_collection"; hasCollected() and onTriggerEnter() must build the
// key the same way.
std::string keyOf(const std::string& chapter) {
    return chapter + "_collection";
}

void setMusicLevel(float level) {
    if (MusicPlayer::_instance) MusicPlayer::_instance->SetExtraVolumeModifier(level);
}

} // namespace

void Collection::describe(engine::Type<Collection>& type) {
    type.field("collectionSound", &Collection::collectionSound)
        .field("collectionPhoto", &Collection::collectionPhoto)
        .field("soundControll", &Collection::soundControll)
        .field("audioSource", &Collection::audioSource)
        .field("minDistance", &Collection::minDistance)
        .field("maxDistance", &Collection::maxDistance)
        .field("spriteRenderer", &Collection::spriteRenderer)
        .field("particleSystemNormal", &Collection::particleSystemNormal)
        .field("particleSystemDissolve", &Collection::particleSystemDissolve)
        .field("dissolveAnimator", &Collection::dissolveAnimator)
        .field("dissolveAmount", &Collection::dissolveAmount, &Collection::showDissolve);
    type.method("storyEnd", &Collection::storyEnd).method("animationEnd", &Collection::animationEnd);
}

bool Collection::hasCollected(const std::string& chapter) {
    return engine::prefs().getInt(keyOf(chapter)) == 1;
}

// Without soundControll the source is switched off and update() returns early, so the volume stays
// at 0.
void Collection::awake() {
    if (!soundControll) audioSource->setEnabled(false);
    // Silent until it knows how far away the cat is.
    baseVolume = std::exchange(audioSource->volume, 0);
}

void Collection::start() {
    chapter = std::to_string(LevelManager::getChapter());
    // The chapter is kept as text because onTriggerEnter() builds its key from it.
    if (hasCollected(chapter)) object().destroy();
}

// Copies the field into the sprite's material. It is tied to dissolveAmount by the registration in
// describe(), not by a call from update().
void Collection::showDissolve() {
    spriteRenderer->material().setFloat("_DissolveAmount", dissolveAmount);
}

void Collection::update() {
    const auto& cat = PlayerPlatformerController::_instance;
    if (collected || !soundControll || !cat) return;
    const bool audible = SoundManager::_instance && SoundManager::_instance->soundOn;
    // At a nearness of 0.25 and a base volume of 0.8, the pickup plays at 0.2 and the music at
    // 0.75. With sound off the nearness is 0, which leaves the music at its full level.
    const float nearness =
        audible ? SoundManager::volumeBetweenObj(&cat->object(), &object(), minDistance, maxDistance) : 0;
    audioSource->volume = nearness * baseVolume;
    setMusicLevel(1 - nearness);
}

void Collection::onTriggerEnter(engine::Collider& other) {
    // A pickup that start() has marked for removal must not be counted a second time.
    if (collected || !isCat(other) || object().doomed()) return;
    collected = true;
    get<engine::BoxCollider>()->setEnabled(false);
    // Written at the touch, so the record doesn't depend on how the show ends.
    engine::prefs().setInt(keyOf(chapter), 1);
    if (auto* achievement = AchievementManager::getAchievementData("collectPostCard")) achievement->AddProgress(1);
    AchievementManager::saveProgressOf("collectPostCardPiece");
    run(collectionAnimation());
}

engine::Routine Collection::collectionAnimation() {
    audioSource->stop();
    if (SoundManager::_instance) SoundManager::_instance->playAudioClip(collectionSound);
    dissolveAnimator->play("postcardDissolve");
    particleSystemDissolve->play();
    PlayerPlatformerController::_instance->allowControl = false;
    // From here scaled waits stand still, which is why the routine waits in real seconds.
    engine::clock().setTimeScale(0);

    // Only the story can end the show, on the player's press.
    const auto& stories = StoryManager::_instance;
    if (stories) stories->playCustomStory(&object(), StoryManager::Lines{"#justWait", "#waitForInput"});
    UIManager::_instance->whiteLightActive(UIManager::CoverAni::fadeOut);
    UIManager::_instance->showCollectionArrow(false);
    UIManager::_instance->showCollection(true, collectionPhoto);
    co_await engine::realSeconds(kShortestShow);

    if (stories) stories->nextStory();
    UIManager::_instance->showCollectionArrow(true);
}

// A routine left waiting would wake later, push on a story that isn't its own and bring the arrow
// back.
void Collection::storyEnd() {
    // In case another story has cut the show short.
    stopRoutines();
    particleSystemNormal->stop();
    UIManager::_instance->showButton(true);
    UIManager::_instance->showTopPanel(true);
    UIManager::_instance->showCollection(false, nullptr);
    // update() no longer sets the music level once the postcard is taken, so the level lowered by
    // nearness has to be raised here.
    setMusicLevel(1);
    engine::clock().setTimeScale(1);
}

// The picture is hidden at once, but the object must live on, since storyEnd() is called on it.
void Collection::animationEnd() {
    spriteRenderer->setEnabled(false);
    particleSystemDissolve->stop();
    object().destroy(TOTAL_ANIMATION_SEC);
}
