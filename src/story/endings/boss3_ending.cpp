/*
 * Stages the last ending: a block that the cat selects starts the story, a cover brightens over
 * it, and the credits roll before the next level is entered. The two long steps are routines that
 * advance frame by frame, while finish hands control back to the StoryManager. The preference for
 * a completed game is read once in start, and decides whether this run is reported as a first
 * finish.
 */
#include "story/endings/boss3_ending.h"

#include "core/game_manager.h"
#include "core/progress/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/device.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "services/achievements/achievement_manager.h"
#include "services/firebase_manager.h"
#include "story/story_manager.h"
#include "world/blocks/attach_block.h"
#include "world/cat/player_platformer_controller.h"

using engine::prefs;

void Boss3Ending::describe(engine::Type<Boss3Ending>& type) {
    type.field("attachBlock", &Boss3Ending::attachBlock)
        .field("attachBlockCover", &Boss3Ending::attachBlockCover)
        .field("attachBlockCoverColor", &Boss3Ending::attachBlockCoverColor)
        .field("canvasGroup", &Boss3Ending::canvasGroup)
        .field("endingTransform", &Boss3Ending::endingTransform)
        .field("logo", &Boss3Ending::logo)
        .field("thankyouAni", &Boss3Ending::thankyouAni)
        .field("scrollSpeed", &Boss3Ending::scrollSpeed)
        .field("fadeInWaitTime", &Boss3Ending::fadeInWaitTime)
        .field("fadeInSpeed", &Boss3Ending::fadeInSpeed)
        .field("backToMenuTime", &Boss3Ending::backToMenuTime);
    // The name startStory is bound to finish, so that step moves on at once.
    type.method("startStory", &Boss3Ending::finish)
        .method("startStory2", &Boss3Ending::startStory2)
        .method("startStory3", &Boss3Ending::startStory3)
        .method("finish", &Boss3Ending::finish);
}

void Boss3Ending::start() {
    attachBlockCoverColor.a = 0;
    // Must be read before rollCredits, which sets the same preference to 1. The kept answer still
    // holds when WatchedEnding is reported at the end.
    firstFinsih = prefs().getInt(DataManager::kCompletedGame) == 0;
}

void Boss3Ending::update() {
    // The exchange is reached only once the block is selected, and gives false the first time
    // alone, so the story is called once however long she stays on it.
    if (attachBlock->selected() && !std::exchange(storyplaying, true))
        StoryManager::_instance->callStory("Boss3Ending", &object());
}

void Boss3Ending::finish() {
    StoryManager::_instance->nextStory();
}

engine::Routine Boss3Ending::brighten() {
    if (const auto effect = engine::stage().find("AttachEffect")) effect->get<engine::ParticleSystem>()->stop();
    while (attachBlockCoverColor.a < 1) {
        co_await engine::nextFrame();
        // At a fadeInSpeed of 0.5 this takes two seconds. The speed must be above zero, or the
        // loop never ends; the cap stops the alpha at exactly 1.
        attachBlockCoverColor.a = std::min(attachBlockCoverColor.a + engine::deltaTime() * fadeInSpeed, 1.f);
        attachBlockCover->color = attachBlockCoverColor;
    }
    // Only now does the story move on, with the cover fully opaque.
    finish();
}

engine::Routine Boss3Ending::rollCredits() {
    co_await engine::seconds(fadeInWaitTime);
    // She can no longer be steered from here on, as the credits are about to cover the scene.
    PlayerPlatformerController::_instance->allowControl = false;
    DataManager::saveAll();
    if (firstFinsih) recordFirstFinish();

    canvasGroup->object().setActive(true);
    for (float alpha = 0; alpha < 1;) {
        co_await engine::nextFrame();
        // Adds the seconds passed, so the fade takes about one second at any frame rate.
        alpha += engine::deltaTime();
        canvasGroup->setAlpha(alpha);
    }
    // Rolls until the logo is above the middle: past 540 on a screen 1080 high. This relies on
    // scrollSpeed being positive and on the logo moving along with endingTransform.
    while (logo->screenPosition().y <= engine::device().screenSize.y / 2) {
        co_await engine::nextFrame();
        endingTransform->setScreenPosition(endingTransform->screenPosition() +
                                           engine::Vec2(0, engine::deltaTime() * scrollSpeed));
    }

    thankyouAni->play("thankyou");
    if (firstFinsih) FirebaseManager::WatchedEnding();
    GameManager::_instance->LoadNextLevel();
    // The thanks stay up for this long between the two calls to the GameManager.
    co_await engine::seconds(backToMenuTime);
    GameManager::_instance->NextLevel();
}

void Boss3Ending::recordFirstFinish() {
    FirebaseManager::FinishGame(prefs().getInt(DataManager::kDeaths), prefs().getFloat(DataManager::kPlayTime));
    // A later start finds this 1, and so does not report a first finish again.
    prefs().setInt(DataManager::kCompletedGame, 1);
    AchievementManager::saveProgressOf("completeGame");
}
