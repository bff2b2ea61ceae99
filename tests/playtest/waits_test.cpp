#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "playtest/level_play.h"
#include "playtest/route/route_player.h"
#include "world/cat/player_platformer_controller.h"
#include "world/objects/moveable.h"

#include <gmock/gmock.h>

namespace {

using namespace playtest;

constexpr float kFrame = engine::Clock::kDefaultStep;
constexpr float kLongestWait = 6.5f; // seconds
constexpr float kStill = 0.01f;      // units a frame
constexpr float kReach = 0.1f;       // units between her and what she pushes

engine::Rect boundsOf(const engine::Object& object) {
    const engine::Ref<engine::Collider> collider = object.get<engine::Collider>();
    return collider ? collider->bounds() : engine::Rect::around(object.xy(), {});
}

/// Watches a flawless run for the stretches in which she has control but gets nowhere of her own: standing still,
/// riding on something or sitting in a block with nothing pressed, or pushing something, at half her pace.
class WaitWatch {
public:
    void frame() {
        ++frames;
        if (!findCat()) {
            stretch = 0;
            return;
        }
        // Each of them keeps track of what moved since the last frame, so all are asked.
        const bool still = standingStill();
        const bool sitting = sittingStill();
        const bool shoving = pushing();
        const bool riding = (cat().IsGrounded() || blockAroundCat()) && nothingHeld();
        stretch = hasControl() && (still || sitting || shoving || riding) ? stretch + 1 : 0;
        if (stretch > longest) {
            longest = stretch;
            where = fmt::format("{}, {:.1f} s into the run", describeCat(), static_cast<float>(frames) * kFrame);
        }
    }

    int longest = 0;
    /// Where the longest stretch ended.
    std::string where;

private:
    static bool nothingHeld() {
        constexpr auto kButtons = enumNames(engine::Button{});
        for (std::size_t button = 0; button < kButtons.size(); ++button)
            if (engine::input().held(static_cast<engine::Button>(button))) return false;
        return true;
    }

    bool standingStill() {
        const engine::Vec2 now = cat().xy();
        const bool still = last && glm::distance(now, *last) < kStill;
        last = now;
        return standing() && still;
    }

    bool sittingStill() {
        const engine::Object* block = blockAroundCat();
        const std::optional<engine::Vec2> before =
            std::exchange(lastBlock, block ? std::optional(block->xy()) : std::nullopt);
        return block && before && glm::distance(block->xy(), *before) < kStill;
    }

    bool pushing() {
        std::map<const Moveable*, float> now;
        bool pushed = false;
        engine::Rect reach = boundsOf(cat().object());
        reach.x -= kReach;
        reach.width += 2 * kReach;
        for (const engine::Ref<Moveable>& thing : engine::stage().findAll<Moveable>()) {
            const float x = thing->xy().x;
            now[thing.get()] = x;
            const auto before = moveables.find(thing.get());
            const engine::Rect bounds = boundsOf(thing->object());
            // Beside her, not under her.
            const bool beside = reach.overlaps(bounds) && cat().xy().y < bounds.max().y;
            pushed |= beside && before != moveables.end() && std::abs(x - before->second) >= kStill / 4;
        }
        moveables = std::move(now);
        return pushed;
    }

    std::optional<engine::Vec2> last;
    std::optional<engine::Vec2> lastBlock;
    std::map<const Moveable*, float> moveables;
    int stretch = 0;
    int frames = 0;
};

// Levels with a wait or a push that is still too long, each to be struck off once it is mended. The test fails for a
// listed level that has become brisk, so that the list stays true.
const std::set<std::string> kStillSlow{};

// The god's fight keeps the pace that his rounds set: she stands in a gap of his strikes, or waits in view of him for
// the next round, for longer than a level would let her wait.
const std::set<std::string> kPacedByTheBoss{"level3-15"};

class Waits : public testing::TestWithParam<std::string> {};

TEST_P(Waits, NoneInAFlawlessRunLastsLongerThanAboutSixSeconds) {
    const std::string& level = GetParam();
    if (kPacedByTheBoss.contains(level)) GTEST_SKIP() << "the boss sets the pace";
    RoutePlayer route(Route::load(routeFile(level)));
    WaitWatch watch;
    const std::vector<std::string> errors = playLevel(level, [&](Hands& hands) {
        watch.frame();
        return route.play(hands);
    });
    ASSERT_THAT(errors, testing::IsEmpty());
    const float longest = static_cast<float>(watch.longest) * kFrame;
    if (kStillSlow.contains(level))
        EXPECT_GT(longest, kLongestWait) << "it is brisk now: strike it off the list";
    else
        EXPECT_LE(longest, kLongestWait) << "the longest ended as " << watch.where;
}

INSTANTIATE_TEST_SUITE_P(Routes, Waits, testing::ValuesIn(routeNames(true)), testName);

} // namespace
