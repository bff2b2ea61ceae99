/*
 * Checks that the cat stands, runs, jumps and pushes with steady footing on floors, boxes and
 * lanterns. Most tests build the same walled room, add things to it and then compare her position
 * with exact heights and distances. Many of them assert in every frame, because a single frame off
 * the ground or a short jerk would not show in the end position. Expected heights are the top of
 * what she stands on plus her stance.
 */
#include "engine/physics/body.h"
#include "support/game_test.h"
#include "world/blocks/block.h"

using engine::Button;
using engine::Vec2;

namespace {

/// The height of the cat's origin above what she stands on.
constexpr float kStance = 0.17f;

/// How the cat gets on with floors, boxes and lanterns.
class FootingTest : public GameTest {
protected:
    /// A floor at height 0 from x -4 to a wall at x 8. Its right half is made of separate slabs. She stands at x 0.
    void loadRoom(const std::string& things = "", const std::string& name = "level1-2") {
        // The things must be list items indented by two spaces, since the slabs are appended to
        // the same list.
        std::string yaml = "objects:\n" + things;
        // Six unit slabs from x 2 to 8, centred at height -0.5, fill the gap in the map's floor
        // with their tops at 0.
        for (int x = 2; x < 8; ++x) yaml += fmt::format("\n  - {{at: [{}, -0.5], BoxCollider: {{}}}}", x + 0.5f);
        loadLevel(yaml + R"(
origin: [-4, -1]
map: |
  ............#
  ............#
  ............#
  ######......#
)",
                  name);
    }

    static Vec2 at() { return cat().xy(); }
    bool lands() {
        // She still counts as grounded right after the press, so the wait would end at once
        // without these frames.
        step(3);
        return stepUntil([] { return cat().IsGrounded(); }, 4);
    }
};

TEST_F(FootingTest, SheRunsOverSeamsAtFullSpeedAndStopsAtTheWallWithoutLeavingTheGround) {
    loadRoom();
    press(Button::Right);
    // She needs this time to reach full speed before the distance per frame is checked.
    stepSeconds(0.7f);
    for (int i = 0; i < 180; ++i) {
        const float before = at().x;
        step();
        ASSERT_TRUE(cat().IsGrounded()) << at().x;
        ASSERT_NEAR(at().y, kStance, 1e-4f) << at().x;
        // 0.05 a frame is 3 units a second. The 180 frames would take her 9 units on, so she is
        // sure to meet the wall, where she stops at 7.79.
        ASSERT_NEAR(at().x, std::min(before + 0.05f, 7.79f), 1e-3f);
    }
}

TEST_F(FootingTest, SheEndsOnTopOfAFloorThatSheIsPlacedOnOrIn) {
    loadRoom();
    // 2 is the seam between the map's floor and the first slab, and 3.19 lies close to the next
    // seam.
    for (const float x : {0.f, 2.f, 3.19f}) {
        for (const float depth : {-0.012f, -0.005f, 0.f, 0.005f, 0.03f, 0.15f}) {
            // A negative depth starts her slightly above the floor. The deepest, 0.15, starts her
            // origin at 0.01, from where she must be lifted by 0.16.
            cat().object().setXy({x, 0.16f - depth});
            step(10);
            EXPECT_TRUE(cat().IsGrounded()) << x << " " << depth;
            EXPECT_NEAR(at().y, kStance, 0.012f) << x << " " << depth;
            EXPECT_NEAR(at().x, x, 0.025f) << x << " " << depth;
        }
    }
}

TEST_F(FootingTest, SheStandsStillAfterABoxHasHitHer) {
    loadRoom("  - {template: box, at: [-1.5, 0.26]}\n  - {template: box, name: falling, at: [0.1, 3]}");
    // This box hits her from the side while the other one drops on her from above.
    component<engine::Body>("box").setVelocity({6, 0});
    stepSeconds(3);
    const Vec2 rest = at();
    for (int i = 0; i < 300; ++i) {
        step();
        ASSERT_TRUE(cat().IsGrounded());
    }
    EXPECT_LT(glm::distance(at(), rest), 1e-3f);
}

TEST_F(FootingTest, HerRunningJumpHasTheMeasureOfItsChapter) {
    for (const auto& [level, measure] : {std::pair("level1-2", Vec2(3.05f, 1.23f)), {"level3-2", {7.25f, 2.99f}}}) {
        loadRoom("", level);
        cat().object().setXy({-3, kStance});
        press(Button::Right);
        stepSeconds(0.8f);
        tap(Button::Jump);
        const Vec2 start = at();
        float top = 0;
        // As in lands(), she must be off the ground before the wait begins. The wait is written
        // out here because it also records the top of the jump.
        step(3);
        ASSERT_TRUE(stepUntil([&] {
            top = std::max(top, at().y);
            return cat().IsGrounded();
        }));
        EXPECT_NEAR(top - start.y, measure.y, 0.02f) << level;
        EXPECT_NEAR(at().x - start.x, measure.x, 0.06f) << level;
        // A button stays down across levels, so the next room would otherwise begin with her
        // running.
        release(Button::Right);
    }
}

TEST_F(FootingTest, ShePushesABoxSteadilyOverSeamsAndUpToTheWall) {
    loadRoom("  - {template: box, at: [1, 0.26]}");
    const engine::Object& box = object("box");
    press(Button::Right);
    stepSeconds(1);
    while (box.xy().x < 7.5f) {
        const float before = box.xy().x;
        step();
        // The way covered in one frame times 60 gives units a second. She pushes at 1.5, half her
        // running speed.
        ASSERT_NEAR((box.xy().x - before) * 60, 1.5f, 0.2f) << "at " << before;
        // A smaller distance would mean that she sinks into the box.
        ASSERT_GT(box.xy().x - at().x, 0.42f);
    }
    stepSeconds(2);
    // The box is half a unit wide, so its middle ends 0.25 before the wall at 8.
    EXPECT_NEAR(box.xy().x, 7.75f, 0.02f);
    EXPECT_NEAR(box.xy().y, 0.26f, 0.01f);
    EXPECT_NEAR(at().x, 7.3f, 0.04f);
    EXPECT_NEAR(at().y, kStance, 0.002f);
}

TEST_F(FootingTest, ABoxStopsWhenSheStopsPushing) {
    loadRoom("  - {template: box, at: [-1, 0.26]}");
    runTo(-2);
    stepSeconds(1);
    // The box is still right beside her, so it has not slid on by itself.
    EXPECT_NEAR(object("box").xy().x - at().x, -0.47f, 0.04f);
}

TEST_F(FootingTest, SheJumpsUpThroughABoxOrALanternAndStandsOnIt) {
    for (const auto& [thing, level] :
         {std::pair("{template: box, Body: {kind: Kinematic}, ", "level1-2"), {"{template: lantern, ", "level1-3"}}) {
        loadRoom(std::string("  - ") + thing + "at: [0.1, 0.9]}", level);
        tap(Button::Jump);
        ASSERT_TRUE(lands());
        stepSeconds(0.5f);
        // The thing hangs at 0.9 and its top is 0.25 higher, which gives 1.15.
        EXPECT_NEAR(at().y, 1.15f + kStance, 0.012f) << thing;
        EXPECT_NEAR(at().x, 0, 0.01f) << thing;
    }
}

TEST_F(FootingTest, SheClimbsABoxSheWasPushingWithoutShovingItAway) {
    // There is just 0.01 left between the box and the wall, so it can hardly give way to her.
    loadRoom("  - {template: box, at: [7.74, 0.26]}");
    press(Button::Right);
    stepSeconds(3);
    tap(Button::Jump);
    ASSERT_TRUE(lands());
    stepSeconds(1);
    EXPECT_NEAR(at().y, 0.51f + kStance, 0.012f);
    EXPECT_NEAR(object("box").xy().x, 7.74f, 0.02f);
}

TEST_F(FootingTest, LeavingALanternSheComesDownOnTopOfIt) {
    for (const char* level : {"level1-2", "level3-2"}) {
        loadRoom("  - {template: lantern, at: [1, 2]}", level);
        tap(Button::Active);
        step(10);
        ASSERT_TRUE(Block::selectedObject);
        tap(Button::Jump);
        ASSERT_TRUE(lands());
        EXPECT_NEAR(at().x, 1, 0.01f) << level;
        EXPECT_NEAR(at().y, 2.25f + kStance, 0.012f) << level;
    }
}

TEST_F(FootingTest, ALanternAtHeadHeightDoesNotTrapHer) {
    loadRoom("  - {template: lantern, at: [1, 1]}");
    for (const float height : {0.5f, 0.6f, 0.64f, 0.67f, 0.8f, 1.5f}) {
        for (const bool jumps : {false, true}) {
            object("lantern").setXy({1, height});
            // She either jumps from right below the lantern or runs against it from x 0.
            cat().object().setXy({jumps ? 1 : 0, kStance});
            step(10);
            if (jumps) tap(Button::Jump);
            hold(Button::Right, jumps ? 0 : 40);
            ASSERT_TRUE(lands()) << height;
            // 90 frames to the left are enough to get clear of the lantern, unless she is stuck on
            // it or under it.
            hold(Button::Left, 90);
            stepSeconds(0.5f);
            EXPECT_LT(at().x, 0) << height;
            EXPECT_NEAR(at().y, kStance, 0.002f) << height;
        }
    }
}

TEST_F(FootingTest, ABoxFloatsAndCarriesHer) {
    loadLevel(R"(
objects:
  - {template: box, at: [2.5, 1.5]}
map: |
  C....
  #~~~#
  #~~~#
  #~~~#
  #####
)",
              "level2-5");
    stepSeconds(8);
    // The four lower rows fill the tank up to height 4, so the box has risen from 1.5 until its
    // middle is at the surface.
    EXPECT_NEAR(object("box").xy().y, 4, 0.25f);
    cat().object().setXy({2.5f, 5});
    stepSeconds(2);
    for (int i = 0; i < 120; ++i) {
        step();
        ASSERT_TRUE(cat().IsGrounded());
    }
    // Her height is taken from the box and not from the map, since the box may bob.
    EXPECT_NEAR(at().y - object("box").xy().y, 0.25f + kStance, 0.012f);
}

} // namespace
