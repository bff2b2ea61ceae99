#include "playtest/route/challenge_bot.h"

#include "challenge/challenge_manager.h"
#include "challenge/level_generator.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "playtest/route/moves.h"
#include "playtest/route/world.h"
#include "world/blocks/attach_block.h"
#include "world/cat/player_platformer_controller.h"
#include "world/goals/item.h"
#include "world/tags.h"

namespace playtest {
namespace {

using engine::nextFrame;
using engine::Rect;

// In units, from a platform's end.
constexpr float kFoothold = 0.5f;
/// Clear of a hazard in the middle of the narrowest platform.
constexpr float kEdge = 0.18f;
/// Where she stands beside a wall.
constexpr float kAgainstWall = 0.27f;
constexpr float kSecondTry = 0.08f;

/// A gap this wide is taken at a run.
constexpr float kWideGap = 3; // units
/// What she passes through on her way across a platform's middle.
constexpr Vec2 kPassage{0.6f, 0.6f};
/// A hazard that hasn't made way by then never will.
constexpr int kPatience = 300; // frames

// GCC 12 destroys a braced temporary twice when it stands in a co_await, so places are made out here.
Routine walkTo(Hands& hands, float x) {
    return runTo(hands, {x}, std::nullopt);
}

Routine runUp(Hands& hands, float takeOff, float landing) {
    return runTo(hands, {takeOff}, Place{landing});
}

Routine leapTo(Hands& hands, float x) {
    return jumpTo(hands, {x});
}

/// As near to one platform's end as the next one lets her stand.
float edgeRoom(const Rect& platform, const Rect& neighbour) {
    const bool touches = platform.max().x == neighbour.x || neighbour.max().x == platform.x;
    return touches && neighbour.max().y > platform.max().y ? kAgainstWall : kEdge;
}

bool deadly(const Rect& area) {
    for (const auto tag : {tags::kTrap, tags::kEnemy})
        for (const auto& hazard : engine::stage().findTagged(tag))
            if (hazard->get<engine::Collider>()->bounds().overlaps(area)) return true;
    return false;
}

/// She watches it for a while: if it makes way she runs through, and if not she jumps it.
Routine passHazard(Hands& hands, Rect platform, float beyond) {
    const Rect passage{platform.centre().x - kPassage.x / 2, platform.max().y, kPassage.x, kPassage.y};
    bool blocked = false;
    for (int frame = 0; frame < kPatience; ++frame) {
        if (std::exchange(blocked, deadly(passage)) && !blocked) {
            co_await walkTo(hands, beyond);
            co_return;
        }
        co_await nextFrame();
    }
    co_await leapTo(hands, beyond);
}

Routine takeFish(Hands& hands) {
    for (const auto& fish : engine::stage().findAll<Item>()) co_await walkTo(hands, fish->xy().x);
    co_await jump(hands, 0, std::nullopt);
    if (!Item::itemCollected) throw StepError("the fish is out of reach");
}

/// The lanterns that hang before a platform, from the first.
std::vector<std::string> lanternsBetween(const Rect& from, const Rect& to) {
    std::vector<std::string> names;
    for (const auto& lantern : engine::stage().findAll<AttachBlock>())
        if (const float x = lantern->xy().x; x > from.centre().x && x < to.x) names.push_back(lantern->object().name);
    return names;
}

/// From where she has landed on one platform to her landing on the next.
Routine advance(Hands& hands, PathNode node, PathNode next) {
    const Rect from = LevelGenerator::platformOf(node);
    const Rect to = LevelGenerator::platformOf(next);
    const float takeOff = from.max().x - edgeRoom(from, to);
    const float landing = to.x + (next.HazardCount > 0 ? edgeRoom(to, from) : kFoothold);
    const std::vector<std::string> lanterns = lanternsBetween(from, to);

    if (node.HasFish && !Item::itemCollected) co_await takeFish(hands);
    if (node.HazardCount > 0) {
        // Where she waits, she also stands on a door's plate.
        if (cat().xy().x > from.x + kAgainstWall) co_await walkTo(hands, from.x + kEdge);
        co_await passHazard(hands, from, takeOff);
    } else {
        if (node.HasPressureDoor || node.HasTimedDoor) co_await walkTo(hands, from.x + kFoothold);
        if (lanterns.empty() && to.x - from.max().x >= kWideGap)
            co_await runUp(hands, takeOff, landing);
        else
            co_await walkTo(hands, takeOff);
    }

    for (const std::string& lantern : lanterns) co_await enterBlock(hands, lantern);
    co_await leapTo(hands, landing);
    // Aiming for the foot of a step, she may have caught its top.
    if (cat().xy().y > to.max().y + 1) co_await leapTo(hands, landing + kSecondTry);
}

Routine walkPath(Hands& hands, std::vector<PathNode> nodes) {
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
        if (cat().xy().x < LevelGenerator::platformOf(nodes[i]).max().x + kEdge)
            co_await advance(hands, nodes[i], nodes[i + 1]);
    co_await walkTo(hands, LevelGenerator::platformOf(nodes.back()).centre().x);
}

} // namespace

Routine winChallengeLevel(Hands& hands) {
    const engine::Ref<LevelGenerator> generator = LevelGenerator::find();
    if (!generator || !ChallengeManager::IsActive) throw StepError("no challenge is under way");
    const int level = ChallengeManager::_instance->CurrentLevel();
    co_await whileInControl(walkPath(hands, generator->layout().nodes));
    while (ChallengeManager::_instance->CurrentLevel() == level) co_await nextFrame();
}

} // namespace playtest
