// What a story's "#" lines do. A command holds the story until it, or someone else, calls `nextStory`. One that throws
// is logged and passed over.

#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/stage.h"
#include "story/story_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/camera/camera_manager.h"
#include "world/camera/camera_zones.h"
#include "world/cat/player_platformer_controller.h"

using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::seconds;

namespace {

constexpr engine::Vec3 kSkyAboveTheClearing{-13, 16, 0};
constexpr engine::Vec3 kCameraForTheFall{-14.63f, 7.95f, -10};
constexpr float kLandingShake = 0.2f;
constexpr float kQuarterTurn = -90; // degrees

// In seconds.
constexpr float kWakingTime = 4;
constexpr float kTitleDelay = 2;
constexpr float kLongestFall = 5;
constexpr float kGodLeavingTime = 2;
// A gift holds the story for 1.55 seconds in all: this flight and then the afterglow.
constexpr float kGiftFlightTime = 1.05f;
constexpr float kGiftAfterglow = 0.5f;

PlayerPlatformerController& cat() {
    return *PlayerPlatformerController::_instance;
}

void playEffect(std::string_view name) {
    if (SoundManager::_instance) SoundManager::_instance->effect(name);
}

void playWhiteCover(UIManager::CoverAni animation) {
    if (UIManager::_instance) UIManager::_instance->whiteLightActive(animation);
}

// Makes a routine of a bare wait, which is the form that holdFor takes.
Routine waitFor(engine::Wait wait) {
    co_await wait;
}

// Needs the trail as the cat's first child. The trail is destroyed after the landing, so this
// works once for each cat.
Routine fallFromTheSky() {
    const Ref<Object> trail = cat().object().child(0);
    const Ref<CameraManager> camera = CameraManager::_instance;
    trail->setActive(true);
    cat().object().setPosition(kSkyAboveTheClearing);
    // Clears what is left from standing on the ground; otherwise the wait below could end before
    // she has fallen at all.
    cat().SetIsGrounded(false);
    camera->object().setPosition(kCameraForTheFall);
    // A gliding camera would lose her at this speed.
    camera->moveDelay = false;
    // There is no time limit here, so the starting point must have ground beneath it.
    co_await engine::until([] { return cat().IsGrounded(); });

    playWhiteCover(UIManager::CoverAni::fadeOut);
    camera->CamShake(kLandingShake);
    playEffect("die");
    camera->moveDelay = true;
    trail->destroy();
    cat().get<engine::Animator>()->play("play_wakeUp");
    co_await seconds(kWakingTime);
    cat().get<engine::Animator>()->play("idle");
}

// Runs beside the story instead of holding it. The title must have a sprite renderer and a FixCam,
// while an animator is optional.
Routine showTitle(Ref<Object> title) {
    co_await seconds(kTitleDelay);
    title->get<engine::SpriteRenderer>()->setEnabled(true);
    if (const auto entrance = title->get<engine::Animator>()) entrance->setEnabled(true);
    // The zone comes on with it, to let the camera go when she walks on.
    title->get<FixCam>()->Activate(true);
    CameraManager::_instance->setFixCam(*title->get<FixCam>(), true);
}

Routine giveGift(Ref<Object> gift) {
    gift->setActive(true);
    playEffect("memoryStar");
    co_await seconds(kGiftFlightTime);
    playEffect("win");
    playWhiteCover(UIManager::CoverAni::flash);
    co_await seconds(kGiftAfterglow);
}

} // namespace

// These strings are what a "#" line must spell. A command that isn't listed is unknown both to the
// story that plays and to the check of the texts, even if its method exists.
void StoryManager::describeCommands(engine::Type<StoryManager>& type) {
    type.method("justWait", &StoryManager::justWait)
        .method("nextStory", &StoryManager::nextStory)
        .method("noSpawnEffect", &StoryManager::noSpawnEffect)
        .method("useOuterController", &StoryManager::useOuterController)
        .method("useOuterController2", &StoryManager::useOuterController2)
        .method("useOuterController3", &StoryManager::useOuterController3)
        .method("nextLevel", &StoryManager::nextLevel)
        .method("wait1Second", &StoryManager::wait1Second)
        .method("wait3Second", &StoryManager::wait3Second)
        .method("hideSkipButton", &StoryManager::hideSkipButton)
        .method("hideActiveButton", &StoryManager::hideActiveButton)
        .method("activeButtonLight", &StoryManager::activeButtonLight)
        .method("dropDown", &StoryManager::dropDown)
        .method("trailertitleShowAfter3Seound", &StoryManager::trailertitleShowAfter3Seound)
        .method("waitForGround", &StoryManager::waitForGround)
        .method("rotateCamera", &StoryManager::rotateCamera)
        .method("upsideDownTextBox", &StoryManager::upsideDownTextBox)
        .method("godLeave", &StoryManager::godLeave)
        .method("unlockSkill", &StoryManager::unlockSkill)
        .method("waitForInput", &StoryManager::waitForInput);
}

void StoryManager::holdFor(Routine routine) {
    run(thenGoOn(std::move(routine)));
}

// Advances the routine one frame at a time and then releases the story, in the same frame in which
// the routine finishes.
Routine StoryManager::thenGoOn(Routine routine) {
    const int story = storiesBegun;
    // Even a step that fails must let the story go on.
    while (!routine.finished()) {
        guarded([&] { routine.advance(); });
        if (!routine.finished()) co_await engine::nextFrame();
    }
    // If another story has begun meanwhile, the routine still runs to its end but must not release
    // that story's line. A routine begun in story 3 does nothing here once storiesBegun is 4.
    if (story == storiesBegun) nextStory();
}

// The god is looked up once, in awake, so one that is added to the scene later isn't found.
Object& StoryManager::god() const {
    if (!godTrans) throw std::runtime_error(fmt::format("there is no '{}' in the scene", kGodName));
    return *godTrans;
}

// A controller that doesn't know the message counts as none. Throwing lets the story pass over the
// line, where it would otherwise wait for an answer that nobody gives.
void StoryManager::handOver(const char* message) {
    if (!outerStoryController || !outerStoryController->trySend(message))
        throw std::runtime_error(fmt::format("no outer controller takes '{}'", message));
}

// To affect its own story this must be the first line, because playStory reads the flag right
// after that one.
void StoryManager::noSpawnEffect() {
    spawnEffect = false;
    nextStory();
}

// Marks the story as told by itself and never releases the line, so playStory doesn't get to its
// own mark while the level changes.
void StoryManager::nextLevel() {
    markTold(LevelManager::currentLevel());
    GameManager::_instance->NextLevel();
}

void StoryManager::wait1Second() {
    holdFor(waitFor(seconds(1)));
}

void StoryManager::wait3Second() {
    holdFor(waitFor(seconds(3)));
}

// Belongs on the first line, since the button is shown right after it and this doesn't take it
// away again.
void StoryManager::hideSkipButton() {
    skipButton = false;
    nextStory();
}

void StoryManager::hideActiveButton() {
    if (UIManager::_instance) UIManager::_instance->showActiveButton(false, false);
    nextStory();
}

void StoryManager::activeButtonLight() {
    if (UIManager::_instance) UIManager::_instance->showActiveButton(true, true);
    nextStory();
}

void StoryManager::dropDown() {
    holdFor(fallFromTheSky());
}

// Finds the title before the routine starts, so that a missing one fails as this line's error. The
// story goes on at once, and the title follows two seconds later.
void StoryManager::trailertitleShowAfter3Seound() {
    const Ref<Object> title = engine::stage().find(kTitleName);
    if (!title) throw std::runtime_error(fmt::format("there is no '{}' in the scene", kTitleName));
    run(showTitle(title));
    nextStory();
}

// Gives up after five seconds, so that a cat who doesn't land can't hold the story for good.
void StoryManager::waitForGround() {
    const engine::Wait timeOut = seconds(kLongestFall);
    holdFor(waitFor(engine::until([timeOut] { return cat().IsGrounded() || timeOut.isOver(); })));
}

// The line is held until the camera reports that it is ready, not for a fixed time.
void StoryManager::rotateCamera() {
    CameraManager::_instance->rotateCam(0, true);
    CameraManager::_instance->rotateCam(kQuarterTurn, false);
    holdFor(waitFor(engine::until([] { return CameraManager::_instance->camReady(); })));
}

// Holds for all later speech of this story; begin resets it for the next.
void StoryManager::upsideDownTextBox() {
    overrideTextBoxStyle = TextBoxStyle::PointUp;
    nextStory();
}

// The story doesn't wait for the god to go. Destruction is put off by two seconds to leave the
// animation time to play.
void StoryManager::godLeave() {
    god().get<engine::Animator>()->play("god_leave");
    playEffect("godLeave");
    god().destroy(kGodLeavingTime);
    nextStory();
}

// The gift is the god's second child, as children count from 0.
void StoryManager::unlockSkill() {
    holdFor(giveGift(god().child(1)));
}

// Without a speech box, update has no text to fade in and takes the very next tap, which releases
// the line. Skipping the dialogue releases it too.
void StoryManager::waitForInput() {
    waitingForInput = true;
    useMessageBox = false;
}
