/*
 * Plays short levels in which a monster, shot, bubble or mover meets the cat, and checks where
 * things end up and whether she dies. A test writes its level as text, presses buttons, steps the
 * game on, and then reads the live stage and a death count kept in the preferences. Column n of a
 * map row has its centre at x n + 0.5, and the expected positions are worked out from that.
 */
#include "support/game_test.h"
#include "world/blocks/attach_block.h"
#include "world/monsters/bullets.h"
#include "world/monsters/enemy.h"
#include "world/objects/mover.h"
#include "world/water/water_bubble.h"

using engine::Button;

namespace {

class MonstersTest : public GameTest {
protected:
    /// Two rows over a floor at height 0; `m` is the monster.
    void loadRows(const char* upper, const char* lower, const std::string& monster) {
        // The monster text lands inside the braces of a YAML flow mapping, so it must be bare key:
        // value pairs. The floor is as long as the lower row.
        loadLevel(fmt::format("origin: [0, -1]\nmap: |\n  {}\n  {}\n  {}\nlegend:\n  m: {{name: monster, {}}}\n"
                              "  l: {{template: lantern, at: [0, -0.1]}}\n",
                              upper, lower, std::string(std::strlen(lower), '#'), monster),
                  fmt::format("level1-{}", ++levels));
    }

    static float monsterX() { return object("monster").position().x; }
    static bool killed() { return engine::prefs().getInt("deadCount_kill_Monster") > 0; }

    template <class T>
    static std::size_t count() {
        return engine::stage().findAll<T>().size();
    }

private:
    int levels = 0;
};

TEST_F(MonstersTest, AWalkerTurnsAtItsPathsEndAndAtAWallAndKillsACatWhoStandsStill) {
    loadRows("..........", "C...m.#...", "template: monsters/walker, enemy: {path: [[-2, 5], [4, 0]]}");
    engine::Vec2 reached(monsterX());
    for (int frame = 0; frame < 600; ++frame, step())
        reached = {std::min(reached.x, monsterX()), std::max(reached.y, monsterX())};
    EXPECT_NEAR(reached.x, 2.5, 0.01);
    // The path would lead on to 4.5 + 4 = 8.5, but the wall's face is at x 6 and the walker turns
    // 0.25 before it.
    EXPECT_NEAR(reached.y, 5.75, 0.03);
    EXPECT_NEAR(object("monster").position().y, 0, 0.02);

    component<enemy>("monster").setPath({{-9, 0}, {1, 0}});
    EXPECT_TRUE(stepUntil(killed));
}

TEST_F(MonstersTest, AWalkerPassesUnderHerLanternButAStrikerKillsHerUnlessSheLeavesInTime) {
    loadRows("..l....", "C....m.", "template: monsters/walker, enemy: {path: [[-5, 0], [0, 0]]}");
    tap(Button::Active);
    EXPECT_TRUE(stepUntil([] { return monsterX() < 1; }));

    // The case she survives comes first, because killed() looks at a count that loadRows does not
    // itself set back.
    for (const bool leaves : {true, false}) {
        loadRows("..l....", "C....m.", "template: monsters/striker, enemy: {path: [[-4, 0], [0, 0]]}");
        tap(Button::Active);
        ASSERT_TRUE(stepUntil([] { return object("wind-up").active(); }));
        if (leaves) tap(Button::Jump);
        EXPECT_EQ(stepUntil(killed, 1.5f), !leaves);
    }
}

TEST_F(MonstersTest, ADasherWindsUpAndThenStopsFlushAgainstAWall) {
    loadRows("........", "#..C..m.", "template: monsters/dasher, enemy: {path: [[-7, 0], [0, 0]], dushDistance: 7}");
    const float from = monsterX();
    cat().object().move({20, 0});
    stepSeconds(0.5f);
    EXPECT_EQ(monsterX(), from);
    stepSeconds(1.1f);
    // A dash of 7 from 6.5 would end at -0.5. The wall's face is at 1, and the dasher stops with
    // its centre 0.25 from it.
    EXPECT_NEAR(monsterX(), 1.25, 1e-3);
}

TEST_F(MonstersTest, AShotStopsAtAWallAndOtherwiseKills) {
    loadRows(".......", "C.#...m", "template: monsters/shooter");
    ASSERT_TRUE(stepUntil([] { return count<bullet>() == 1; }));
    EXPECT_TRUE(stepUntil([] { return count<bullet>() == 0; }, 1.3f));
    EXPECT_FALSE(stepUntil(killed, 5));

    loadRows(".......", "m.....C", "template: monsters/shooter, SpriteRenderer: {flipX: true}");
    EXPECT_TRUE(stepUntil(killed));
}

TEST_F(MonstersTest, AFlyersShotReachesIntoTheLanternSheIsInAndNoOther) {
    loadRows("..m.", "C.L.", "template: monsters/flyer, at: [0, 2], enemy: {path: []}");
    EXPECT_FALSE(stepUntil(killed, 4));
    tap(Button::Active);
    EXPECT_TRUE(stepUntil(killed, 4));
}

TEST_F(MonstersTest, APooledShotWaitsHiddenAndHidesAgainWhenItsTimeIsUp) {
    loadRows("m..", "..C",
             "template: monsters/star-shot, ForwardBullet: {hideObject: true, destoryTime: 1, direction: [0, 1]}");
    EXPECT_EQ(object("monster").position().y, 1);
    component<ForwardBullet>("monster").hide(false);
    stepSeconds(3);
    // One second of flight takes it from 1 to 4, and the two seconds after that must add nothing.
    EXPECT_NEAR(object("monster").position().y, 4, 0.1);
}

TEST_F(MonstersTest, ABubbleTakesHerToTheBottomAndThornsPopItAndPushHerOff) {
    loadLevel(R"(
origin: [0, -4]
map: |
  C......
  #~~~~~#
  #~~~~~#
  #~~~~~#
  #######
overlay: |
  .......
  .......
  .......
  ..v..^.
  .......
legend: {v: {template: bubble-vent, Spawner: {spawnTime: 100, startTime: 100}}}
)");
    cat().object().setXy({2.5f, 0});
    ASSERT_TRUE(stepUntil([] { return cat().BubbleCovered(); }));
    ASSERT_TRUE(stepUntil([] { return cat().IsGrounded(); }));
    EXPECT_LT(cat().position().y, -2.5);
    EXPECT_EQ(cat().WaterBubble()->xy(), cat().xy());

    press(Button::Right);
    ASSERT_TRUE(stepUntil([] { return !cat().BubbleCovered(); }));
    release(Button::Right);
    EXPECT_TRUE(stepUntil([] { return cat().position().y > -0.5f; }));
    EXPECT_FALSE(cat().isDead);
}

TEST_F(MonstersTest, InTheAirSheRisesThroughABubbleAndBouncesOnlyOffItsTop) {
    loadRows(
        "m.", "C.",
        "template: bubble, at: [0, -0.25], WaterBubble: {speed: 0, destoryTime: 0}, CircleCollider: {radius: 0.2}");
    tap(Button::Jump);
    ASSERT_TRUE(stepUntil([] { return cat().position().y > 1.3f; }));
    // She has passed the bubble at y 0.75 on her way up and it is still whole. Coming down on it
    // is what uses it up and throws her past 3.
    EXPECT_EQ(count<WaterBubble>(), 1);
    EXPECT_TRUE(stepUntil([] { return cat().position().y > 3; }, 2));
    EXPECT_EQ(count<WaterBubble>(), 0);
}

TEST_F(MonstersTest, AMoverSlidesInWaitsAimingAtItsTargetAndThenFliesStraight) {
    loadRows(".....m", "C.....",
             "Mover: {moveInPosOffset: [0, 2], offsetMoveTime: 0.5, waitTime: 1, baseSpeed: [2, 0], lifeTime: 9}");
    const auto aim = engine::stage().create("aim");
    component<Mover>("monster").setChaseTarget(aim, false);
    stepSeconds(1);
    EXPECT_EQ(object("monster").xy(), engine::Vec2(5.5, 3));
    // At 1 s the slide of 0.5 s is over and half a second of the wait is left, so the flight sets
    // off towards this place. Moving the target afterwards must not bend it: one second at speed 2
    // leads from y 3 to 5.
    aim->setXy({5.5, 20});
    stepSeconds(0.5f);
    aim->setXy({0, 0});
    stepSeconds(1);
    EXPECT_NEAR(glm::distance(object("monster").xy(), engine::Vec2(5.5, 5)), 0, 0.15);
    // Flying straight up reads as 180, a quarter turn more than the direction's own angle of 90.
    EXPECT_NEAR(object("monster").angle(), 180, 0.01);
}

TEST_F(MonstersTest, ATimedFlightArcsToItsTargetAndReportsOnce) {
    loadRows("m.", ".C",
             "Mover: {useMoveTime: true, useTargetPos: true, moveTime: 1, targetPos: [4.5, 1], targetPosOffset: [0, "
             "2], callBackObject: cat}");
    step(26);
    // This is midway: x is halfway between 0.5 and 4.5, and y is the 1 of both ends plus the
    // offset's 2.
    EXPECT_NEAR(glm::distance(object("monster").xy(), engine::Vec2(2.5, 3)), 0, 0.01);
    stepSeconds(2);
    EXPECT_EQ(count<Mover>(), 0);
    // The callback shows up as an error that names it, and ElementsAre accepts exactly one.
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("'moverCallback'")));
}

} // namespace
