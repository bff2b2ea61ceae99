/*
 * Plays short written routes on small drawn maps in the running game, to check how steps move the
 * cat, read the world and fail. The text is parsed into a route, a player turns that into input on
 * a pair of hands frame by frame, and the hands deliver it to the game after a set lag. A step
 * that fails in play is logged and read back afterwards, while a line that can't be parsed throws
 * before a frame runs. A map's column is one unit wide, so a thing in column 4, counted from 0,
 * has its middle at x 4.5.
 */
#include "playtest/route/route_player.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Steps : public GameTest {
protected:
    // After the route come lag + 1 frames: at a lag of 3 the last orders arrive over three of
    // them, and the fourth is the first with nothing held.
    void play(const std::string& route, int lag = 0) {
        playtest::RoutePlayer player(playtest::Route::parse(route));
        playtest::Hands hands(lag);
        while (player.play(hands)) running->frame(engine::Clock::kDefaultStep, hands.deliver());
        // Whatever is still held would stay down through the next route.
        for (int frame = 0; frame <= lag; ++frame) running->frame(engine::Clock::kDefaultStep, hands.deliver());
    }
};

/// The parameter is the lag.
class Moves : public Steps, public testing::WithParamInterface<int> {
protected:
    // Hides the base's version, so that a test here can't forget the lag.
    void play(const std::string& route) { Steps::play(route, GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Lag, Moves, testing::Values(0, 3));

TEST_P(Moves, ARunStopsWhereItIsTold) {
    loadLevel(R"(
map: |
  C.......
  ########
)");
    // A long way, then a nudge of 0.3 back, a long way back and a nudge of 0.15 on. The nudge
    // exceeds the tolerance, so standing still at 2 would fail.
    for (const float x : {6.f, 5.7f, 2.f, 2.15f}) {
        play(fmt::format("run to {}\nwait 30", x));
        EXPECT_NEAR(cat().xy().x, x, 0.12f);
    }
}

TEST_P(Moves, JumpsLandOnNarrowPillarsNearAndFarHighAndLow) {
    loadLevel(R"(
map: |
  ....................
  .......#.#..........
  C....#.#.#..........
  ###..#.#.#...#..####
  ###..#.#.#...#..####
)");
    play(R"(
run to 2.9
jump to 5.3
run to 5.9
jump to 7.5
jump to 9.4
jump to 7.6
jump to 9.3
run to 9.8
jump to 13.3
run to 13.8
jump right
expect grounded and cat.x > 15.8
)");
}

TEST_P(Moves, AJumpInLowGravityMeetsAMovingPlatformWhereItWillBe) {
    loadLevel(R"(
legend:
  p: {template: platform, name: ferry}
map: |
  C................
  ###..p........###
)",
              "level3-2");
    // The ferry moves on during her flight, so a jump aimed at where it was at take-off would come
    // down beside it. Being past 7.5 later shows that it carried her.
    play(R"(
run to 2.5
wait until ferry moving-left and ferry.x < 7
jump to ferry
wait until ferry moving-right and ferry.x > 8
expect grounded and cat.x > 7.5
jump to 14.5
)");
}

TEST_P(Moves, TheTargetIsSteeredPastNearerBlocksOnTheGroundInsideAndInTheAir) {
    loadLevel(R"(
legend:
  a: {template: lantern, name: a}
  b: {template: lantern, name: b}
  c: {template: lantern, name: c}
  d: {template: lantern, name: d}
map: |
  ....c..........
  ...............
  a..........d...
  .C.b...........
  #######......##
)");
    // At the start a is about 1.4 units from her and b is 2, yet b must be entered. The later d
    // hangs over the gap, so she has to catch it in mid-air.
    play(R"(
enter b
enter a
enter b
enter c
leave
wait until grounded
land at 5.5
run to 6.7
jump right for 10
enter d
jump to 13.3
expect grounded and not inside
)");
}

TEST_P(Moves, SheSwimsToAPointAndPushesABoxToItsPlace) {
    loadLevel(R"(
legend:
  b: {name: box, tag: object, at: [0, 0.26], Body: {mass: 1}, BoxCollider: {size: 0.5}, Moveable: {}}
map: |
  C.b..............
  #########~~~~~###
  #########~~~~~###
  #################
)");
    // The box may slide on after the push, so it is measured only once still, with more room
    // beyond 5 than short of it.
    play(R"(
push box to 5
wait until box still
expect box.x > 4.85 and box.x < 5.3
jump to 7
run to 8.7
jump right
expect swimming
swim to 13 2.8
)");
}

TEST_P(Moves, FingersPlayOnTheScreensButtonsAndWorkItsMenus) {
    engine::EngineOptions options = defaultOptions();
    options.device.touch = true;
    launch(options);
    passTitle();
    loadLevel(R"(
map: |
  ..........L..
  C............
  ####..#######
)");
    play("run to 3.7\njump to 6.5\nrun to 8\nenter lantern\nleave\nrun to 7\nclick PauseButton");
    EXPECT_TRUE(cat().gamePaused);

    const engine::Vec2 before = playtest::screenPlaceOf(object("RightButton"));
    // Goes on from the pause menu that the route before left open.
    play("click LayoutButton\ndrag right-handle by 200 0\nclick LayoutDoneButton");
    EXPECT_NEAR(playtest::screenPlaceOf(object("RightButton")).x, before.x + 200, 0.01f);
}

TEST_F(Steps, ConditionsReadTheWorld) {
    loadLevel(R"(
map: |
  C.f.L
  #####
)");
    engine::prefs().setString("word", "yes");
    engine::prefs().setInt("number", 2);
    for (const char* truth : {"lantern.x = 4.5", "cat.x < lantern.x", "lantern.recoverTime <= 0", "cat still",
                              "not cat rising", "fish active", "not fish", "ghost gone", "pref word = yes",
                              "pref number > 1", "not pref nothing", "control and grounded", "scene level1-2"}) {
        play(fmt::format("expect {}", truth));
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
        // The opposite must run out of time, or a condition that held whatever the world was like
        // would pass.
        play(fmt::format("wait until not {} within 0.1", truth));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("not done after 0.1 s"))) << truth;
    }
    play("jump for 2\nexpect cat rising\nwait until cat falling\nhold right until fish\nwait until fish gone");
}

TEST_F(Steps, AFailureNamesItsLineAndWhereTheCatWas) {
    loadLevel(R"(
map: |
  C..^.
  #####
)");
    // Blank lines and comments count in the line number, hence 3. The death comes last, since the
    // first case needs her alive at her start.
    const std::pair<const char*, const char*> failures[]{
        {"\n# Far too soon.\nexpect cat.x > 1", "route:3: expect cat.x > 1: it is not so; the cat is at (0.50, 1.17)"},
        {"enter ghost", "there is no object 'ghost'"},
        {"wait until cat wings", "'cat' has no field 'wings'"},
        {"run to 4.5", "the cat died"},
    };
    for (const auto& [route, complaint] : failures) {
        play(route);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(complaint)));
    }
    nextScene();
    play("hold right until dead\nwait until not dead\nrun to 1.5");
}

TEST_F(Steps, LagDelaysPressesAndReleasesAlikeAndHoldsInARowAreTwoPresses) {
    // Driven by hand, not by the fixture's play, because the input is read after every frame.
    playtest::RoutePlayer player(playtest::Route::parse("hold jump 2\nhold jump 1\nwait 4"));
    playtest::Hands hands(2);
    std::string seen;
    while (player.play(hands)) {
        running->frame(engine::Clock::kDefaultStep, hands.deliver());
        const engine::Input& input = engine::input();
        seen += input.pressed(engine::Button::Jump) ? 'P' : input.held(engine::Button::Jump) ? 'h' : '.';
    }
    // Orders of frames 0 to 2 arrive in frames 2 to 4. The second hold shows as a new P though no
    // frame without the button lies between.
    EXPECT_EQ(seen, "..PhP..");
}

TEST(Route, ALineThatIsNoStepIsRefused) {
    const std::pair<const char*, const char*> cases[]{
        {"wait 1\nfly to 3", "route:2: fly to 3: there is no step 'fly'"},
        {"hold right+run 3", "no button 'run'"},
        {"wait -1", "expected a whole number"},
        {"swim to 1 nan", "expected a number"},
        {"jump up", "expected the end of the line, not 'up'"},
        {"expect cat.x >", "expected a value"},
        {"include nowhere.route", "nowhere.route can't be read"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { playtest::Route::parse(bad.first); },
                    testing::ThrowsMessage<playtest::StepError>(HasSubstr(bad.second)));
}

} // namespace
