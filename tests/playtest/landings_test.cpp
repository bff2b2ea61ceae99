#include "playtest/landings.h"
#include "playtest/route/route_player.h"
#include "support/game_test.h"

namespace {

class Landings : public GameTest {
protected:
    /// Plays the route in the level, watching every frame, and gives the flights that came down out of view.
    std::vector<playtest::BlindLanding> watch(const std::string& level, const std::string& route) {
        loadLevel(level);
        playtest::RoutePlayer player(playtest::Route::parse(route));
        playtest::Hands hands(0);
        playtest::LandingWatch landings;
        for (int frame = 0; player.play(hands); ++frame) {
            running->frame(engine::Clock::kDefaultStep, hands.deliver());
            landings.look(frame);
        }
        return landings.blind();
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
    const std::vector<playtest::BlindLanding> blind = watch(kShaft, "run to 3\njump to 7.5\nexpect grounded");
    ASSERT_EQ(blind.size(), 1);
    EXPECT_NEAR(blind[0].landing.x, 7.5f, 0.2f);
    EXPECT_NEAR(blind[0].landing.y, 1, 0.05f);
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

} // namespace
