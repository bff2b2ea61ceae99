#pragma once

#include "core/audio/sound_records.h"
#include "engine/animation/animator.h"

/// Stages the end of chapter 2. Its own animator holds the two sequences, whose events call the rest.
class Boss2StoryEndingController : public engine::Component {
public:
    static void describe(engine::Type<Boss2StoryEndingController>& type);

    void startStory() { get<engine::Animator>()->play("chapter2Ending"); }
    void startStory2() { get<engine::Animator>()->play("chapter2Ending2"); }

    /// Above 0 she rises, below 0 she falls, and at 0 she is on the ground.
    void jump(int amount);
    void setSpeed(float amount) { playerAnimator->setFloat("velocityX", amount); }
    void flash();
    void hidePlayer() { playerAnimator->setBool("dead", true); }
    void openPortal(int show);
    void finish();

    void awake() override;

private:
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::Animator> portal;
    SingleSoundData _portalSound;
};

/// Plays the cat's part in a staged sequence, in her skin. She herself is hidden from the moment it appears.
class CatDouble : public engine::Component {
public:
    static void describe(engine::Type<CatDouble>& type);

    void awake() override;

private:
    void playMoveSound();
    void playDropSound();
};
