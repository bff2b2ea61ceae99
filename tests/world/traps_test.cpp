/*
 * Puts one trap at a time into a small level and checks its timing and whether it kills the cat.
 * loadTrap builds the level from the trap's settings and height, and the tests then wait with
 * stepUntil, whose limit in seconds is part of what is checked. Deaths are read from a stored
 * count that nothing here resets, so killed() can tell only the first death in a test.
 */
#include "engine/physics/collider.h"
#include "support/game_test.h"
#include "world/monsters/bullets.h"

namespace {

class TrapsTest : public GameTest {
protected:
    /// The trap stands at x 3.5, `height` cells above the floor.
    void loadTrap(const std::string& trap, int height) {
        std::string map;
        // Rows run from 3 down to 0 because a map's first line is its highest. Height 2 puts the
        // trap in cell 2, with its centre at y 2.5.
        for (int row = 3; row >= 0; --row)
            map += fmt::format("  {}..{}..\n", row == 0 ? 'C' : '.', row == height ? 't' : '.');
        loadLevel("origin: [0, -1]\nmap: |\n" + map + "  ######\nlegend: {t: {name: trap, " + trap + "}}");
    }

    static bool killed() { return engine::prefs().getInt("deadCount_kill_Trap") > 0; }
    static float trapY() { return object("trap").position().y; }
};

TEST_F(TrapsTest, ACrusherWarnsSlamsExactlyItsDistanceComesHomeAndKillsWhatIsBelow) {
    loadTrap("template: traps/crusher", 2);
    ASSERT_TRUE(stepUntil([] { return object("glare").active(); }));
    EXPECT_EQ(trapY(), 2.5f);
    // The exact comparison needs the crusher to land on 0.5, two whole cells down, and not merely
    // pass near it.
    EXPECT_TRUE(stepUntil([] { return trapY() == 0.5f; }, 1));
    EXPECT_TRUE(stepUntil([] { return trapY() == 2.5f; }, 1.3f));
    runTo(3.2f);
    EXPECT_TRUE(stepUntil(killed, 3));
}

TEST_F(TrapsTest, AFallingBlockCannotBeCalledBackAndBreaksOnTheFloor) {
    loadTrap("template: traps/falling-block", 3);
    stepSeconds(1);
    object("trap").send("Activate", true);
    // Sent straight after the start, this must not stop the fall.
    object("trap").send("Activate", false);
    ASSERT_TRUE(stepUntil([] { return !engine::stage().find("trap"); }, 1));
    EXPECT_NEAR(object("shards").position().y, 0.26, 0.02);

    loadTrap("template: traps/falling-block", 3);
    runTo(3.2f);
    object("trap").send("Activate", true);
    EXPECT_TRUE(stepUntil(killed, 1));
}

TEST_F(TrapsTest, ASeedGrowsOnlyOnceSheHasLeftItAndThenBarsTheWayBack) {
    loadTrap("template: traps/seed", 0);
    runTo(3.2f);
    stepSeconds(3);
    EXPECT_FALSE(object("bramble").active());
    runTo(5);
    EXPECT_TRUE(stepUntil([] { return object("bramble").active(); }, 1));
    runTo(2);
    EXPECT_TRUE(killed());
}

TEST_F(TrapsTest, ASeedsGrowthMayComeDueAfterItsSceneHasGone) {
    loadTrap("template: traps/seed", 0);
    runTo(4.5f);
    // The first seed is already due to grow when its level is replaced. The cat has not touched
    // the second seed, so its bramble must stay hidden.
    loadTrap("template: traps/seed", 0);
    stepSeconds(2);
    EXPECT_FALSE(object("bramble").active());
}

TEST_F(TrapsTest, LightningWarnsFirstAndKillsOnlyWhileItStrikes) {
    loadTrap("template: traps/lightning", 3);
    runTo(3.2f);
    ASSERT_TRUE(stepUntil([] { return object("reach").active(); }));
    EXPECT_FALSE(stepUntil(killed, 0.6f));
    // Together with the line above, this places the strike between 0.6 and 0.8 s after the
    // warning.
    EXPECT_TRUE(stepUntil(killed, 0.2f));
    EXPECT_TRUE(stepUntil([] { return !object("bolt").active(); }, 0.7f));
}

TEST_F(TrapsTest, ABlinkingPlatformDropsHerAndComesBack) {
    loadTrap("template: traps/blinking-platform", 0);
    cat().object().setXy({3.5f, 1.2f});
    stepSeconds(2.3f);
    EXPECT_GT(cat().position().y, 1);
    stepSeconds(1);
    EXPECT_LT(cat().position().y, 0.2);
    EXPECT_TRUE(stepUntil([] { return component<engine::BoxCollider>("trap").enabled(); }, 0.8f));
}

TEST_F(TrapsTest, ASpawnerKeepsItsBeatFromItsHeadStart) {
    loadTrap("template: traps/spout, Spawner: {spawnTime: 1, startTime: 1}", 3);
    for (const std::size_t shots : {1, 2, 3}) {
        // The head start of 1 equals the whole spawnTime, so the first shot is out before any
        // waiting.
        EXPECT_EQ(engine::stage().findAll<bullet>().size(), shots);
        stepSeconds(1);
    }
}

} // namespace
