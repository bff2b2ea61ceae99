/*
 * Launches a burst of stars, steers them to the target in fixed steps and then hands control on.
 * collectMemory() fills the star list and starts the time-out; fixedUpdate() flies the stars until
 * the list is empty or the time is up. finish() then picks one way on: leaving the level, a
 * message to the callback object, or the next story line. The target must be set before the first
 * step of a burst, and start() falls back on the cat.
 */
#include "world/goals/memory_star.h"

#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "engine/base/dice.h"
#include "engine/scene/stage.h"
#include "story/story_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/cat/player_platformer_controller.h"

using engine::Vec2;

namespace {

constexpr int kFewestStars = 4;
constexpr int kMostStars = 6;
constexpr float kTiny = 1e-5f;
constexpr float kHeadStart = 0.3f;    // units
constexpr Vec2 kHomingRange{8, 12};   // units per second squared
constexpr float kDrag = 0.97f;        // of the speed, kept each step
constexpr float kArrival = 0.2f;      // units
constexpr float kStraightHome = 1.5f; // seconds before the time-out
constexpr float kFadeTime = 0.5f;     // seconds

} // namespace

void MemoryStar::describe(engine::Type<MemoryStar>& type) {
    type.field("memoryPrefab", &MemoryStar::memoryPrefab)
        .field("goNextStage", &MemoryStar::goNextStage)
        .field("storyId", &MemoryStar::storyId)
        .field("callBackObj", &MemoryStar::callBackObj)
        .field("angleRange", &MemoryStar::angleRange)
        .field("speedRange", &MemoryStar::speedRange)
        .field("playSound", &MemoryStar::playSound)
        .field("target", &MemoryStar::target)
        .field("childMemory", &MemoryStar::childMemory)
        .field("useChildMemory", &MemoryStar::useChildMemory)
        .field("timeOutTime", &MemoryStar::timeOutTime);
    type.method("collectMemory", static_cast<void (MemoryStar::*)(int)>(&MemoryStar::collectMemory));
}

void MemoryStar::start() {
    if (const auto& cat = PlayerPlatformerController::_instance; cat && !target) target = &cat->object();
}

void MemoryStar::collectMemory(int amount, float stagger, bool investDirection) {
    // Called as the burst begins, while NextLevel() waits until the stars are done and the screen
    // has faded.
    if (goNextStage) GameManager::_instance->LoadNextLevel();
    // The upper end of the range is left out, hence the + 1.
    if (amount < 0) amount = engine::random().range(kFewestStars, kMostStars + 1);
    // With the burst at x = 5 and the cat at x = 3 this is 2, so the stars leave to the right;
    // investDirection makes it -2 and sends them left.
    const float away = position().x - PlayerPlatformerController::_instance->position().x;
    for (int i = 0; i < amount; ++i)
        if (const auto star = takeStarObject(static_cast<std::size_t>(i)))
            launch(star, investDirection ? -away : away, static_cast<float>(i) * stagger);
    timeOutTimer = timeOutTime;
    // Tells a burst with no stars left from no burst at all. An amount of 0 therefore finishes on
    // the next step.
    starManager.starCreated = true;
}

// Takes the pool's child at this index, or makes a new star where there is none. Without a
// template the result is null, and collectMemory() skips that star.
engine::Ref<engine::Object> MemoryStar::takeStarObject(std::size_t index) const {
    const engine::Ref<engine::Object> pool = useChildMemory ? childMemory : nullptr;
    const engine::Ref<engine::Object> pooled = pool ? pool->child(index) : nullptr;
    if (!pooled) return memoryPrefab ? engine::stage().instantiate(*memoryPrefab, position(), pool) : nullptr;
    pooled->setPosition(position());
    return pooled;
}

void MemoryStar::launch(const engine::Ref<engine::Object>& star, float side, float delay) {
    // Never a zero vector, which could not be normalized: a side of 2 gives (1, 0.00001), and a
    // side of 0 gives two tiny equal parts, a heading of 45 degrees before the random turn.
    const Vec2 outwards(std::abs(side) > kTiny ? glm::sign(side) : kTiny, kTiny);
    const float speed = engine::random().range(speedRange);
    const Vec2 heading = engine::normalized(engine::rotated(outwards, engine::random().range(angleRange)));
    star->setActive(true);
    star->move(outwards * kHeadStart);
    starManager.stars.push_back({star, heading * speed, engine::random().range(kHomingRange), delay});
    // Done at launch, so a star that still waits out its delay already points the right way.
    starManager.stars.back().faceAhead();
}

void MemoryStar::fixedUpdate() {
    if (starManager.starCreated) {
        flyStars();
        timeOutTimer -= engine::clock().step();
        if (timeOutTimer < kStraightHome) {
            // Near the time-out the stars stop curving: each keeps its pace but is turned straight
            // at the target, so none can go on circling it. With a timeOutTime of 4 this starts
            // after 2.5 seconds. flyStars() has just erased the empty entries, so every starTrans
            // here is set.
            for (Star& star : starManager.stars)
                star.speed = engine::normalized(target->xy() - star.starTrans->xy()) * glm::length(star.speed);
        }
        if (starManager.stars.empty() || timeOutTimer < 0) finish();
    }
    // leaveAfterFade() only raises the flag. The exchange lowers it as it is read, so NextLevel()
    // is called once.
    if (std::exchange(goingToChangeScene, false)) GameManager::_instance->NextLevel();
}

void MemoryStar::flyStars() {
    for (Star& star : starManager.stars) {
        if (!star.starTrans || !star.fly(target->xy())) continue;
        if (playSound && SoundManager::_instance) SoundManager::_instance->effect("memoryStar");
        if (useChildMemory)
            star.starTrans->setActive(false);
        else
            star.starTrans->destroy();
        // Marks the star for the erase below, which also covers pooled stars whose objects live
        // on. Erasing inside the loop would break the iteration.
        star.starTrans = nullptr;
    }
    std::erase_if(starManager.stars, [](const Star& star) { return !star.starTrans; });
}

bool MemoryStar::Star::fly(Vec2 goal) {
    const float step = engine::clock().step();
    delayTimer -= step;
    if (delayTimer > 0) return false;
    const Vec2 toGoal = goal - starTrans->xy();
    starTrans->move(speed * step);
    // Drag limits the speed that the pull builds up. At a speed of 10 towards the goal, an
    // acceleration of 10 and a step of 0.02, the new speed is 9.7 + 0.2 = 9.9. The drag is per
    // step, so another step length changes the flight.
    speed = speed * kDrag + engine::normalized(toGoal) * acceleration * step;
    faceAhead();
    return glm::length(toGoal) < kArrival;
}

void MemoryStar::Star::faceAhead() const {
    // Turns the star's first child, not the star itself; a speed of (0, 3) gives 90 degrees.
    if (const auto childTrans = starTrans->child(0)) childTrans->setAngle(glm::degrees(std::atan2(speed.y, speed.x)));
}

void MemoryStar::finish() {
    // Cleared first, so that the next step doesn't finish again and a burst started by the
    // receiver isn't wiped.
    starManager = {};
    if (goNextStage)
        run(leaveAfterFade());
    else if (callBackObj)
        callBackObj->send("memoryStarFinish");
    else if (StoryManager::_instance)
        StoryManager::_instance->nextStory();
}

engine::Routine MemoryStar::leaveAfterFade() {
    if (UIManager::_instance) UIManager::_instance->blackLightActive(UIManager::CoverAni::fadeIn);
    co_await engine::seconds(kFadeTime);
    goingToChangeScene = true;
}
