/*
 * Checks the cat's controls, her swimming and her deaths by pressing buttons, stepping frames and
 * reading her state back. Jumps and deaths are also checked through the saved counters in the
 * preferences, and a death through the scene that gets loaded after it. The map and the level name
 * set the conditions, since some counting depends on the level.
 */
#include "core/progress/data_manager.h"
#include "support/game_test.h"

using engine::Button;

namespace {

class CatTest : public GameTest {
protected:
    static constexpr const char* kFlat = "origin: [0, -1]\nmap: |\n  .C.\n  ###\n";
};

TEST_F(CatTest, AJumpPressedShortlyBeforeLandingIsRemembered) {
    loadLevel(kFlat);
    for (const auto& [framesEarly, jumps] : {std::pair(8, true), {20, false}}) {
        tap(Button::Jump);
        // A jump from flat ground lasts about 60 frames. With 8 the second press comes at about
        // frame 52 and is still remembered on landing, with 20 it comes at about frame 40 and is
        // lost.
        step(60 - framesEarly);
        tap(Button::Jump);
        step(framesEarly + 10);
        EXPECT_EQ(!cat().IsGrounded(), jumps) << framesEarly;
        stepSeconds(2);
    }
    DataManager::saveField("jumpTime");
    // Two first jumps and the one that was remembered make 3.
    EXPECT_EQ(engine::prefs().getInt("jumpTime"), 3);
}

TEST_F(CatTest, KeysBeatTheOnScreenButtonsAndBothOfThoseCancelOut) {
    loadLevel(kFlat);
    cat().OnLeftDown(true);
    EXPECT_EQ(cat().controlDirection(), -1);
    hold(Button::Right, 30);
    EXPECT_NEAR(cat().Velocity().x, 3, 0.02);
    cat().OnRightDown(true);
    step(30);
    EXPECT_EQ(cat().Velocity().x, 0);
}

TEST_F(CatTest, SheFloatsSwimsSlowlyAndStrokesOutOfTheWater) {
    loadLevel(R"(
origin: [0, -4]
map: |
  C.......
  #~~~~~~#
  #~~~~~~#
  #~~~~~~#
  #~~~~~~#
  ########
)");
    runTo(2);
    stepSeconds(4);
    // Six rows from -4 put the surface of the water at height 1.
    EXPECT_NEAR(cat().position().y, 1, 0.25);
    press(Button::Right);
    step(60);
    EXPECT_NEAR(cat().Velocity().x, 1.8, 0.5);
    for (int stroke = 0; stroke < 12; ++stroke) {
        tap(Button::Jump);
        step(15);
    }
    EXPECT_GT(cat().position().x, 7);
}

TEST_F(CatTest, SheDiesOnceOfWhatTouchesHerFirstUnlessInvincible) {
    loadLevel("origin: [0, -1]\nmap: |\n  .C^^.\n  #####\n");
    cat().StoryInvincible = true;
    runTo(4.5f);
    cat().StoryInvincible = false;
    runTo(0);
    // She is already dead of the spikes, so this second cause must change none of the counters.
    cat().die(true, "Monster");
    EXPECT_EQ(engine::prefs().getInt("deadCount_all"), 1);
    EXPECT_EQ(engine::prefs().getInt("deadCount_kill_Trap"), 1);
    EXPECT_EQ(engine::prefs().getInt("deadCount_level_level1-2"), 1);

    // Nothing loads within 1.45 seconds and the level is back 0.15 later, which pins the delay
    // from both sides.
    EXPECT_EQ(nextScene(1.45f), "");
    EXPECT_EQ(nextScene(0.15f), "level1-2");
    EXPECT_FALSE(cat().isDead);
}

TEST_F(CatTest, DeathsCountTowardsAnInterstitialFromTheFirstChaptersSixthLevelOn) {
    for (const auto& [level, counted] : {std::pair("level1-5", 0), {"level1-6", 1}, {"level2-1", 1}}) {
        // The counter is static and outlives a level, so each case starts it from zero.
        PlayerPlatformerController::deadCount = 0;
        loadLevel(kFlat, level);
        cat().die(true, "Trap");
        EXPECT_EQ(nextScene(), level);
        EXPECT_EQ(PlayerPlatformerController::deadCount, counted) << level;
    }
}

TEST_F(CatTest, AFallKillsHer) {
    loadLevel("map: C");
    ASSERT_TRUE(stepUntil([] { return cat().isDead; }));
    EXPECT_EQ(engine::prefs().getInt("deadCount_kill_Falling"), 1);
}

} // namespace
