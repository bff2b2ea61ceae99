#include "playtest/landings.h"
#include "playtest/route/route_player.h"
#include "support/game_test.h"

namespace {

class Landings : public GameTest {
protected:
    /// Plays the route in the level, watching every frame, and gives the flights that came down out of view.
    std::vector<playtest::OutOfView> watch(const std::string& level, const std::string& route) {
        return play(level, route).blind();
    }

    std::vector<playtest::OutOfView> hazardsUnder(const std::string& level, const std::string& route) {
        return play(level, route).unseenHazards();
    }

private:
    playtest::LandingWatch play(const std::string& level, const std::string& route) {
        loadLevel(level);
        playtest::RoutePlayer player(playtest::Route::parse(route));
        playtest::Hands hands(0);
        playtest::LandingWatch landings;
        for (int frame = 0; player.play(hands); ++frame) {
            running->frame(engine::Clock::kDefaultStep, hands.deliver());
            landings.look(frame);
        }
        return landings;
    }
};

// A ledge above a shaft nine units deep, with room to hop on the ledge.
constexpr const char* kShaft = R"(
map: |
  C.........
  #####.....
  #####.....
  #####.....
  #####.....
  #####.....
  #####.....
  #####.....
  #####.....
  #####.....
  ##########
)";

TEST_F(Landings, AHopOnTheGroundLandsInView) {
    EXPECT_THAT(watch(kShaft, "run to 2\njump\nexpect grounded"), testing::IsEmpty());
}

TEST_F(Landings, AJumpDownAShaftDeeperThanTheViewLandsOutOfItUntilShePassesHalfway) {
    const std::vector<playtest::OutOfView> blind = watch(kShaft, "run to 3\njump to 7.5\nexpect grounded");
    ASSERT_EQ(blind.size(), 1);
    EXPECT_NEAR(blind[0].point.x, 7.5f, 0.2f);
    EXPECT_NEAR(blind[0].point.y, 1, 0.05f);
    // From her take-off until the floor comes up past the bottom edge, less the margin.
    EXPECT_GT(blind[0].by, 9 - 3.6f - 0.2f);
    EXPECT_GT(blind[0].frames, 10);
}

TEST_F(Landings, AZoneThatHoldsTheCameraOverTheShaftShowsWhereSheLands) {
    const std::string held = std::string(kShaft) + R"(
objects:
  - {template: camera-zone, at: [5, 1], scale: [12, 20], FixCam: {camCenter: [2, 2]}}
)";
    EXPECT_THAT(watch(held, "run to 3\njump to 7.5\nexpect grounded"), testing::IsEmpty());
}

// Two ledges over a pit with thorns at the bottom, four units down.
constexpr const char* kThornPit = R"(
map: |
  ............
  C...........
  ####..######
  ####..######
  ####..######
  ####^^######
  ############
)";

TEST_F(Landings, AJumpOverThornsDeeperThanTheViewShowsBelowHerPassesOverThemUnseen) {
    const std::vector<playtest::OutOfView> unseen = hazardsUnder(kThornPit, "run to 3\njump to 6.5\nexpect grounded");
    ASSERT_EQ(unseen.size(), 1);
    EXPECT_THAT(unseen[0].point.x, testing::AllOf(testing::Gt(3.5), testing::Lt(5.5)));
    // The top of what kills, a little inside the thorns that show.
    EXPECT_NEAR(unseen[0].point.y, 1.2f, 0.05f);
    // Even at take-off the bottom edge is 2.7 below her, less the margin.
    EXPECT_GT(unseen[0].by, 1.5f);
    // And it lands in view.
    EXPECT_THAT(watch(kThornPit, "run to 3\njump to 6.5\nexpect grounded"), testing::IsEmpty());
}

TEST_F(Landings, AZoneThatLooksDownIntoThePitShowsTheThornsUnderHer) {
    const std::string held = std::string(kThornPit) + R"(
objects:
  - {template: camera-zone, at: [5.5, 5], scale: [12, 10], FixCam: {camCenter: [0, -2.2]}}
)";
    EXPECT_THAT(hazardsUnder(held, "run to 3\njump to 6.5\nexpect grounded"), testing::IsEmpty());
}

TEST_F(Landings, ThornsBesideHerPathAreNotUnderIt) {
    EXPECT_THAT(hazardsUnder(kThornPit, "run to 2\njump\nexpect grounded"), testing::IsEmpty());
}

} // namespace
