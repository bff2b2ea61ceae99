#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class SpriteRenderer;
namespace ui {
class CanvasGroup;
class RectTransform;
} // namespace ui
} // namespace engine

class AttachBlock;

/// The end of the game: the cat enters the last lantern, its light fills the screen, and the credits roll.
class Boss3Ending : public engine::Component {
public:
    static void describe(engine::Type<Boss3Ending>& type);

    void finish();

    void start() override;
    void update() override;

private:
    void startStory2() { run(brighten()); }
    /// The story never goes on from here.
    void startStory3() { run(rollCredits()); }
    engine::Routine brighten();
    engine::Routine rollCredits();
    static void recordFirstFinish();

    engine::Ref<AttachBlock> attachBlock;
    engine::Ref<engine::SpriteRenderer> attachBlockCover;
    engine::Color attachBlockCoverColor = engine::kWhite;
    /// Alpha per second.
    float fadeInSpeed = 0.25f;

    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    /// What scrolls, until the logo on it is halfway up the screen.
    engine::Ref<engine::ui::RectTransform> endingTransform;
    engine::Ref<engine::ui::RectTransform> logo;
    engine::Ref<engine::Animator> thankyouAni;
    /// Pixels per second.
    float scrollSpeed = 90;
    /// Seconds before the credits, and after them.
    float fadeInWaitTime = 4;
    float backToMenuTime = 15;

    bool storyplaying = false;
    bool firstFinsih = false;
};
