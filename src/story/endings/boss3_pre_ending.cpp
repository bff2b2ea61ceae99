/*
 * Stages the aftermath of the last fight as three steps that a running story asks for by message:
 * fix the camera, stream stars from the cat to the god, then swap the scene for the home under a
 * white cover. On waking, the object makes itself the outer story controller, so those messages
 * reach it. Each step must end in finish, because the story stays on its present line until then.
 */
#include "story/endings/boss3_pre_ending.h"

#include "core/audio/music_player.h"
#include "core/level_manager.h"
#include "engine/base/dice.h"
#include "engine/scene/stage.h"
#include "story/story_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/camera/camera_zones.h"
#include "world/cat/player_platformer_controller.h"
#include "world/objects/mover.h"

using engine::seconds;
using engine::Vec3;

namespace {

constexpr int kStars = 45;
// Fifteen stars that reach the same piece add 1 to its scale.
constexpr float kGrowthPerStar = 1.f / 15;
constexpr float kWidestArc = 0.5f; // units

// In seconds.
constexpr float kBeforeStars = 0.5f;
constexpr float kBetweenStars = 0.05f;
constexpr float kAfterStars = 1.5f;
constexpr float kHalfOfCut = 0.5f;

// Variants of the menu track.
constexpr int kFarewellMusic = 2;
constexpr int kHomeMusic = 3;

void playMusic(int variant) {
    if (MusicPlayer::_instance) MusicPlayer::_instance->changeMusic(MusicPlayer::kMenu, variant);
}

} // namespace

void Boss3PreEnding::describe(engine::Type<Boss3PreEnding>& type) {
    type.field("memoryStar", &Boss3PreEnding::memoryStar)
        .field("puzzle", &Boss3PreEnding::puzzle)
        .field("fixCam", &Boss3PreEnding::fixCam)
        .field("housePos", &Boss3PreEnding::housePos)
        .field("nextStory", &Boss3PreEnding::nextStory)
        .field("god", &Boss3PreEnding::god)
        .field("godNewPoint", &Boss3PreEnding::godNewPoint)
        .field("bg1", &Boss3PreEnding::bg1)
        .field("bgHome", &Boss3PreEnding::bgHome);
    // The story sends these names as strings, so the three startStory entries must stay even
    // though two of them lead to methods that also go by another name.
    type.method("startStory", &Boss3PreEnding::startStory)
        .method("startStory2", &Boss3PreEnding::createMemory)
        .method("startStory3", &Boss3PreEnding::goToHouse)
        .method("createMemory", &Boss3PreEnding::createMemory)
        .method("goToHouse", &Boss3PreEnding::goToHouse)
        .method("moverCallback", &Boss3PreEnding::moverCallback)
        .method("storyEnd", &Boss3PreEnding::storyEnd)
        .method("finish", &Boss3PreEnding::finish);
}

// Done in awake because StoryManager begins the level's story from its start, and the first line
// may already hand over a step.
void Boss3PreEnding::awake() {
    StoryManager::outerStoryController = &object();
    LevelManager::markCompleted(LevelManager::currentLevelName());
}

void Boss3PreEnding::start() {
    playMusic(kFarewellMusic);
    UIManager::_instance->showTopPanel(false);
}

void Boss3PreEnding::startStory() {
    fixCam->Activate(true);
    finish();
}

// Takes about 4.25 seconds: 0.5 before, 45 times 0.05 for the stars, and 1.5 after. Without a star
// template the loop is passed over, but the pauses and finish remain, so the story still goes on.
engine::Routine Boss3PreEnding::streamStars() {
    co_await seconds(kBeforeStars);
    const Vec3 from = PlayerPlatformerController::_instance->position();
    const Vec3 toGod = god->position() - from;
    // The direction to the god turned a quarter in the plane, so that stars bulge to either side
    // of the straight path. For (3, 4) it is (0.8, -0.6).
    const Vec3 side = engine::normalized(Vec3(toGod.y, -toGod.x, 0));
    for (int star = 0; memoryStar && star < kStars; ++star) {
        const Vec3 arc = side * engine::random().range(-kWidestArc, kWidestArc);
        engine::stage().instantiate(*memoryStar, from)->get<Mover>()->setTargetPos(god->position(), arc);
        co_await seconds(kBetweenStars);
    }
    co_await seconds(kAfterStars);
    finish();
}

void Boss3PreEnding::moverCallback(int index) {
    if (const auto piece = puzzle->child(static_cast<std::size_t>(index)))
        piece->setLocalScale(piece->local().scale + kGrowthPerStar);
}

engine::Routine Boss3PreEnding::cutToHome() {
    UIManager::_instance->whiteLightActive(UIManager::CoverAni::fadeIn);
    co_await seconds(kHalfOfCut);

    PlayerPlatformerController::_instance->object().setPosition(housePos->position());
    god->setPosition(godNewPoint->position());
    bg1->setActive(false);
    bgHome->setActive(true);
    // This only clears a flag that the story looks at when it next resumes, so by its next line
    // the controller is already nextStory.
    finish();
    StoryManager::outerStoryController = nextStory;
    co_await seconds(kHalfOfCut);

    UIManager::_instance->showTopPanel(false);
    playMusic(kHomeMusic);
    UIManager::_instance->whiteLightActive(UIManager::CoverAni::fadeOut);
}

// StoryManager may show the panel again just before it sends this message, so it has to be hidden
// once more here.
void Boss3PreEnding::storyEnd() {
    UIManager::_instance->showTopPanel(false);
}

void Boss3PreEnding::finish() {
    StoryManager::_instance->nextStory();
}
