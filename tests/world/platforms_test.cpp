/*
 * Puts the cat on things that move and checks that she goes with them, and that platforms, ledges,
 * blocks and orbits keep to their paths. A test adds its objects to a plain floor, drops her with
 * standOn, and lets expectCarriedBy compare her place on the carrier frame by frame. Riders become
 * children of what they stand on, so parent and child counts tell who is being carried.
 */
#include "engine/graphics/sprite_renderer.h"
#include "support/game_test.h"
#include "world/blocks/block.h"
#include "world/platforms/platform.h"
#include "world/platforms/spin_orbit_controller.h"

using engine::Button;
using engine::Vec2;

namespace {

/// The height of the cat's origin above what she stands on.
constexpr float kStance = 0.17f;

class PlatformsTest : public GameTest {
protected:
    /// The cat stands at x 0 on a floor at height 0.
    void loadWith(const std::string& objects, const std::string& name = "level1-5") {
        // The objects are appended to the floor's list as they stand, so the text must start with
        // a line break and indent its entries by two spaces.
        loadLevel("objects:\n  - {at: [0, -0.5], BoxCollider: {size: [40, 1]}}" + objects, name);
    }

    /// Drops her from just above that point of a surface.
    void standOn(Vec2 point) {
        cat().object().setXy(point + Vec2(0, kStance + 0.05f));
        step(20);
    }

    /// She stays grounded at one spot of the carrier, which goes somewhere meanwhile.
    void expectCarriedBy(const engine::Object& carrier, int frames) {
        const Vec2 start = carrier.xy();
        const Vec2 seat = cat().xy() - start;
        float farthest = 0;
        for (int i = 0; i < frames; ++i) {
            step();
            farthest = std::max(farthest, glm::distance(carrier.xy(), start));
            ASSERT_TRUE(cat().IsGrounded()) << "frame " << i;
            // The comparison is with the seat at the start and not with the last frame, so a slow
            // slip adds up and is caught. A failed ASSERT leaves just this helper, and the calling
            // test runs on.
            ASSERT_LT(glm::distance(cat().xy() - carrier.xy(), seat), 0.01f) << "frame " << i;
        }
        // Without this, a carrier that stood still would pass.
        EXPECT_GT(farthest, 1);
    }
};

TEST_F(PlatformsTest, APlatformCarriesHerEveryWayUntilSheJumps) {
    loadWith(R"(
  - template: platform
    at: [3, 2]
    scale: [3, 1]
    platform: {speed: 3, pathType: loop, path: [[0, 0], [2, 0], [2, 3], [0, 1]]})");
    standOn(object("platform").xy() + Vec2(0.5f, 0));
    expectCarriedBy(object("platform"), 400);
    tap(Button::Jump);
    step(2);
    EXPECT_FALSE(cat().object().parent());
    EXPECT_NEAR(cat().object().local().scale.x, 1, 1e-5f);
}

TEST_F(PlatformsTest, ABoxOnAPlatformCarriesHerAndDropsHerWhenItIsDestroyed) {
    loadWith(R"(
  - {template: platform, at: [3, 2], scale: [2, 1], platform: {path: [[0, 0], [3, 2]]}}
  - {template: box, at: [3, 2.26]})");
    standOn(object("box").xy() + Vec2(0.1f, 0.3f));
    expectCarriedBy(object("platform"), 500);
    // The box's centre is 0.26 above the platform and its top 0.25 above that, so she is at 0.51 +
    // 0.17 = 0.68.
    EXPECT_NEAR(cat().xy().y - object("platform").xy().y, 0.51f + kStance, 0.012f);

    object("box").destroy();
    step(40);
    EXPECT_NEAR(cat().xy().y - object("platform").xy().y, kStance, 0.012f);
    expectCarriedBy(object("platform"), 200);
}

TEST_F(PlatformsTest, ARidingLanternTakesHerAlongInsideItAndOnTopOfIt) {
    loadWith(R"(
  - {template: platform, at: [1, 2], platform: {path: [[0, 0], [6, 1]]}}
  - {template: riding-lantern, name: rider, at: [1, 2.26]})");
    tap(Button::Active);
    stepSeconds(2);
    ASSERT_TRUE(Block::selectedObject);
    EXPECT_GT(cat().xy().x, 2.5f);
    EXPECT_NEAR(object("rider").xy().x, object("platform").xy().x, 0.02f);

    // The platform is halted while she jumps out, so that she comes down on top of the lantern.
    // She must be standing there before expectCarriedBy notes her seat.
    component<platform>("platform").Activate(false);
    tap(Button::Jump);
    stepSeconds(1);
    component<platform>("platform").Activate(true);
    expectCarriedBy(object("rider"), 300);
}

TEST_F(PlatformsTest, ALedgeLetsThingsThroughFromBelowAndTheSideAndHoldsThemFromAbove) {
    loadWith(R"(
  - {template: ledge, name: knee-high, at: [1.5, 0.3]}
  - {template: ledge, name: just-in-reach, at: [4, 1.3], scale: [2, 1]}
  - {template: ledge, name: too-high, at: [-2, 1.5], scale: [2, 1]}
  - {template: box, name: pushed, at: [0.6, 0.26]}
  - {template: box, name: dropped, at: [-2, 8]})");
    runTo(3.5f);
    stepSeconds(0.5f);
    EXPECT_GT(object("pushed").xy().x, 3.5f);
    EXPECT_NEAR(object("dropped").xy().y, 1.76f, 0.01f);

    // From under the ledge at 1.3 her jump ends on top of it. From under the one at 1.5 she falls
    // back to the floor at 0.
    for (const Vec2 landing : {Vec2(3.4f, 1.3f), Vec2(-2.6f, 0)}) {
        standOn({landing.x, 0});
        tap(Button::Jump);
        stepSeconds(1.5f);
        EXPECT_NEAR(cat().xy().y, landing.y + kStance, 0.012f);
    }
}

TEST_F(PlatformsTest, PathsAreWalkedAsTheirTypeSays) {
    const std::map<std::string, std::string> visits{{"pingpon", "bcbabc"}, {"loop", "bcabca"}, {"forward", "bc"}};
    std::string objects;
    for (const auto& [type, order] : visits)
        objects += fmt::format("\n  - {{template: platform, name: {0}, at: [5, 5], platform: {{pathType: {0}, "
                               "speed: 1, slowRange: 0, path: [[0, 0], [1, 0], [0.5, 0.8]]}}}}",
                               type);
    loadWith(objects + "\n  - {template: platform, name: still, at: [5, 5], platform: {path: [[2, 2]]}}");

    const std::map<char, Vec2> points{{'a', {5, 5}}, {'b', {6, 5}}, {'c', {5.5f, 5.8f}}};
    std::map<std::string, std::string> seen;
    // At speed 1 the sides a-b, b-c and c-a take 1, 0.94 and 0.94 seconds. The sixth visit comes
    // by 5.83 s, about step 350, and a seventh would come at 6.77 s, about step 406, so 380 steps
    // see six.
    for (int i = 0; i < 380; ++i) {
        step();
        // The first look comes after a step, when the platforms have left a, so the start is not
        // noted. The ends_with test keeps a stay of several steps at one point from counting
        // twice. Points are compared exactly, so a platform that overshot one would miss it.
        for (const auto& [type, order] : visits)
            for (const auto& [name, point] : points)
                if (object(type).xy() == point && !seen[type].ends_with(name)) seen[type] += name;
    }
    EXPECT_EQ(seen, visits);
    EXPECT_EQ(object("still").xy(), Vec2(5, 5));
}

TEST_F(PlatformsTest, AMoveBlockSlowsToACrawlAtItsEndsYetLeavesThemAndShowsItsWay) {
    loadWith("\n  - {template: move-block, at: [2, 3], MoveBlock: {speed: 2, slowRange: 1, slowRate: 1}}");
    const engine::Object& block = object("move-block");
    const auto speedAt = [&](float x) {
        // The window is 0.04 wide and a step at the full speed of 2 is 0.033, so the block cannot
        // jump over it.
        EXPECT_TRUE(stepUntil([&] { return std::abs(block.xy().x - x) < 0.02f; }));
        const float before = block.xy().x;
        step();
        return (block.xy().x - before) * 60;
    };
    const auto look = [&] { return block.get<engine::SpriteRenderer>()->sprite->name; };
    // Half a unit from the end at x 2, with a slowRange of 1, the block has half its speed of 2.
    EXPECT_NEAR(speedAt(2.5f), 1, 0.05f);
    EXPECT_NEAR(speedAt(3.5f), 2, 0.01f);
    EXPECT_THAT(look(), testing::EndsWith("right"));
    EXPECT_LT(speedAt(5), 0.15f);
    EXPECT_NEAR(speedAt(3.5f), -2, 0.01f);
    EXPECT_THAT(look(), testing::EndsWith("left"));
}

TEST_F(PlatformsTest, SwitchingAPlatformOffReleasesItsRidersUnlessItIgnoresSwitches) {
    loadWith(R"(
  - {template: ledge, at: [3, 2], scale: [3, 1], Standable: {canUseActive: false}}
  - {template: box, at: [4, 2.26]})");
    standOn({3, 2});
    Standable& ledge = component<Standable>("ledge");
    ledge.Activate(false);
    // With canUseActive off, Activate leaves both riders in place, while ForceActiveStandable
    // below works regardless.
    EXPECT_EQ(ledge.object().childCount(), 2u);
    ledge.ForceActiveStandable(false);
    step(5);
    EXPECT_EQ(ledge.object().childCount(), 0u);
    ledge.ForceActiveStandable(true);
    step();
    EXPECT_EQ(ledge.object().childCount(), 2u);
}

TEST_F(PlatformsTest, AnOrbitSpacesItsSeatsAndChainsAndCarriesHerRightRound) {
    loadWith("\n  - {template: orbit, at: [5, 4], SpinOrbitController: {_activated: false, _chainSegmentCount: 3}}");
    const std::array<Vec2, 4> places{{{5, 6}, {3, 4}, {5, 2}, {7, 4}}};
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_LT(glm::distance(object("seats").child(i)->xy(), places[i]), 1e-4f) << i;
    // Each arm has three segments in a row, so child 3 is the first of the second arm, which runs
    // left from x 5 to the seat at x 3. Three segments cut its length of 2 into steps of 0.5: 3.5,
    // 4 and 4.5, counted from the seat inwards.
    EXPECT_NEAR(object("chains").child(3)->xy().x, 3.5f, 1e-4f);
    EXPECT_NEAR(object("chains").child(5)->xy().x, 4.5f, 1e-4f);

    standOn(places[0]);
    component<SpinOrbitController>("orbit").Activate(true);
    expectCarriedBy(*object("seats").child(0), 12 * 60);
    EXPECT_NEAR(cat().xy().x, 5, 0.05f);
}

} // namespace
