/*
 * Plays the chase of level1-15 on one long floor: a beast runs after the cat, eats what its teeth
 * reach and kills her. A test loads the chase with its own settings, wakes the beast, and judges
 * by positions, surviving objects, sounds and stored death counts. Loading has to come first,
 * since it creates the beast that is sent the message.
 */
#include "engine/scene/tilemap.h"
#include "support/game_test.h"
#include "support/heard_sounds.h"
#include "world/blocks/block.h"
#include "world/goals/check_point.h"

using engine::Button;
using testing::Contains;
using testing::Not;

namespace {

class Boss1Test : public GameTest {
protected:
    /// The beast's teeth are at x = 4.8, on a long floor at height 0.
    void loadChase(const std::string& beast, const std::string& objects = "") {
        // Doubled braces come out of the formatter as single ones. The beast's settings land
        // inside its own braces, and extra objects must be list entries indented by two spaces to
        // continue the list.
        loadLevel(fmt::format(R"(
origin: [0, -1]
map: |
  ......................................C.
  ########################################
objects:
  - {{name: music, MusicInitial: {{}}}}
  - {{template: boss1/beast, at: [0, 3.75], Boss1: {{tilemapGameObject: ground, {}}}}}
{})",
                              beast, objects),
                  "level1-15");
    }

    void wakeBeast() {
        object("beast").send("Activate", true);
        const float asleepAt = beastX();
        // Waiting for the first movement leaves the intro out, so the tests' times count from the
        // start of the run. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(stepUntil([&] { return beastX() != asleepAt; }));
    }

    void dieAndComeBack() {
        cat().die(true, "Trap");
        ASSERT_EQ(nextScene(), "level1-15");
    }

    static float beastX() { return object("beast").position().x; }
    static bool exists(std::string_view name) { return bool(engine::stage().find(name)); }
    static int deathsBy(const std::string& killer) { return engine::prefs().getInt("deadCount_kill_" + killer); }

    HeardSounds heard;
};

TEST_F(Boss1Test, ItRunsFasterTheFurtherSheIsAhead) {
    loadChase("speed: 1.5, stopPos: 99");
    wakeBeast();
    // Leads of 6 and 8 keep the base speed of 1.5, 10 doubles it, and 12 and 25 both triple it. A
    // step is a sixtieth of a second, so 0.025 in one step means 1.5.
    for (const auto& [lead, pace] : {std::pair{6.f, 1.5}, {8.f, 1.5}, {10.f, 3.0}, {12.f, 4.5}, {25.f, 4.5}}) {
        const float before = beastX();
        cat().object().setXy({before + lead, 0.17f});
        step();
        EXPECT_NEAR((beastX() - before) * 60, pace, 0.01) << lead;
    }
}

TEST_F(Boss1Test, BlocksGoAtATouchAndTheRestOnlyWhenTheJawsClose) {
    // At this speed the beast hardly moves, so its teeth stay near x = 4.8: cell 4 is within
    // reach, and cell 5, which begins at x = 5, is not.
    loadChase("speed: 0.01, stopPos: 99, skipBreakPlatform: [spared]", R"(
  - {template: lantern, at: [4, 1]}
  - {template: monsters/walker, at: [3, 0], enemy: {path: []}}
  - {template: ledge, at: [4, 2]}
  - {template: ledge, name: spared, at: [4, 3]})");
    auto& ground = component<engine::Tilemap>("ground");
    ground.set({4, 0}, true);
    ground.set({5, 0}, true);
    step(5);
    EXPECT_FALSE(exists("lantern"));
    wakeBeast();
    stepSeconds(0.7f);
    EXPECT_TRUE(exists("walker") && exists("ledge") && ground.has({4, 0}));

    stepSeconds(0.3f);
    EXPECT_FALSE(exists("walker") || exists("ledge") || ground.has({4, 0}));
    EXPECT_TRUE(exists("spared") && ground.has({5, 0}) && ground.has({4, -1}));
}

TEST_F(Boss1Test, ItEatsTheMarkedLanternWithoutItsArrowAndTheNextWithTheCatInside) {
    loadChase("speed: 2, stopPos: 99", R"(
  - {template: lantern, name: marked, at: [6, 1]}
  - {template: lantern, name: refuge, at: [12, 1]})");
    cat().object().setXy({8.8f, 0.17f});
    wakeBeast();
    step();
    ASSERT_EQ(object("lock-arrow").parent(), &object("marked"));
    ASSERT_TRUE(stepUntil([] { return !exists("marked"); }));
    step(2);
    EXPECT_EQ(object("lock-arrow").parent(), &object("refuge"));

    tap(Button::Active);
    ASSERT_TRUE(stepUntil([] { return cat().isDead; }));
    // Inside a lantern her death is counted under Unknown, where contact with the beast gives
    // Boss1.
    EXPECT_EQ(deathsBy("Unknown"), 1);
    EXPECT_EQ(nextScene(), "level1-15");
}

TEST_F(Boss1Test, HavingGivenUpItEatsNothingBacksAwayAndStillKills) {
    loadChase("speed: 1, stopPos: 1, leaveWaitSecond: 2", "  - {template: lantern, at: [20, 1]}");
    wakeBeast();
    stepSeconds(0.5f);
    const float stoppedAt = beastX();
    object("lantern").setXy({5, 1});
    stepSeconds(1.5f);
    // Two seconds have passed since the run began but fewer since the stop, so the wait of 2 is
    // not over yet.
    EXPECT_EQ(beastX(), stoppedAt);
    stepSeconds(3);
    EXPECT_LT(beastX(), stoppedAt - 1);
    EXPECT_TRUE(exists("lantern"));
    EXPECT_EQ(heard.take().back(), "music/before-battle");

    cat().object().setXy({beastX() + 4.9f, 0.17f});
    step(2);
    EXPECT_EQ(deathsBy("Boss1"), 1);
    // Its music had ended, so this time it begins again.
    ASSERT_EQ(nextScene(), "level1-15");
    stepSeconds(1.6f);
    EXPECT_THAT(heard.take(), Contains("music/boss-intro-1"));
}

TEST_F(Boss1Test, ADeathRestartsTheChaseWithNoRoarAndNoSecondIntro) {
    loadChase("speed: 1, stopPos: 99", "  - {template: checkpoint, at: [30, 0.17]}");
    wakeBeast();
    EXPECT_THAT(heard.take(), testing::IsSupersetOf({"effects/yell", "music/boss-intro-1"}));

    dieAndComeBack();
    EXPECT_NEAR(cat().xy().x, -6.02, 0.001);
    cat().object().setXy({30, 0.17f});
    stepSeconds(1.4f);
    EXPECT_TRUE(beastX() == 0 && !cat().allowControl);
    stepSeconds(0.2f);
    EXPECT_TRUE(beastX() > 0 && cat().allowControl);

    ASSERT_TRUE(CheckPoint::currentCheckPoint);
    dieAndComeBack();
    step();
    EXPECT_EQ(cat().xy().x, 39);
    EXPECT_THAT(beastX(), testing::AllOf(testing::Gt(26.5), testing::Lt(26.8)));
    // Taking the sounds empties the list, so this covers both returns but not the first run.
    EXPECT_THAT(heard.take(),
                Not(Contains(testing::AnyOf("effects/yell", "music/boss-intro-1", "music/before-battle"))));
}

} // namespace
