/*
 * Puts the cat next to blocks on small text maps and checks what one press of the action button
 * does with each kind. A test loads its map, presses, lets time pass, and reads positions, whether
 * she is hidden inside a lantern, and whether she may be controlled. Block::selectedObject and
 * Block::target are static and tell which block she holds and which one she could act on next. The
 * waits are chosen to fall before, during or after a block's own delay, so changing a delay means
 * checking them again.
 */
#include "engine/graphics/sprite_renderer.h"
#include "support/game_test.h"
#include "world/blocks/floating_blocks.h"

using engine::Button;
using engine::Vec2;

namespace {

class BlockTest : public GameTest {
protected:
    /// The map's lowest row is the floor, whose top is at 0.
    void load(const std::string& map, const std::string& name = "level2-2") {
        // The map is pasted into a YAML block, so it starts with a line break and keeps its
        // indent; an unindented "overlay:" ends it and begins the next key. A letter in column n
        // stands at x = n + 0.5, so a C in the first column is at 0.5.
        loadLevel(R"(
legend:
  T: {template: trade-block}
  K: {template: link-block}
  O: {template: floating-lantern}
  o: {template: floating-block}
  F: {template: fan-block}
  S: {template: shooter-lantern}
  a: {template: transport-lantern, name: here, TransportBlock: {linkedDestination: there}}
  z: {template: transport-lantern, name: there}
origin: [0, -1]
map: |)" + map,
                  name);
    }

    void act() {
        tap(Button::Active);
        step();
    }

    // Her sprite is switched off while she is inside a lantern.
    static bool hidden() { return !cat().SpriteRenderer()->enabled(); }
    static float heightOf(const char* name) { return object(name).position().y; }
};

TEST_F(BlockTest, SheTradesPlacesThroughAWallAndFromInsideALantern) {
    load(R"(
  C#T..L
  ######
)");
    act();
    EXPECT_FALSE(Block::selectedObject);
    EXPECT_EQ(cat().position().x, 2.5f);
    EXPECT_NEAR(glm::distance(object("trade-block").xy(), Vec2(0.5f, 0.26f)), 0, 0.01);

    object("lantern").setXy({3.5f, 1});
    step();
    act();
    // She is in the lantern at 3.5 now. While it may not be traded she has no target, even though
    // the trade block is still there.
    component<Block>("lantern").canBeTrade = false;
    step();
    EXPECT_FALSE(Block::target);
    component<Block>("lantern").canBeTrade = true;
    step();
    act();
    // The lantern trades in her stead and takes her along: both are now at 0.5, the block is at
    // 3.5, and she is still inside.
    EXPECT_TRUE(hidden() && component<Block>("lantern").selected());
    EXPECT_NEAR(cat().position().x, 0.5, 1e-4);
    EXPECT_EQ(object("trade-block").position().x, 3.5f);
}

TEST_F(BlockTest, ATransportLanternLetsHerLeaveDuringItsDelayButNotOnTheWay) {
    load(R"(
  Ca..#....z
  ##########
)");
    act();
    // 0.8 seconds are still within the delay, so the jump lets her out where the lantern stands,
    // at 1.5.
    stepSeconds(0.8f);
    tap(Button::Jump);
    stepSeconds(1);
    EXPECT_FALSE(hidden());
    EXPECT_EQ(cat().position().x, 1.5f);

    act();
    // After 1.5 seconds she is on her way, and neither the jump nor the action may free her. She
    // comes out at the other lantern, in column 9, beyond the wall.
    stepSeconds(1.5f);
    tap(Button::Jump);
    act();
    EXPECT_TRUE(hidden());
    stepSeconds(2.5f);
    EXPECT_TRUE(!hidden() && cat().AllowControl() && cat().IsGrounded());
    EXPECT_EQ(cat().position().x, 9.5f);
    EXPECT_EQ(cat().object().childCount(), 2) << "the wisp should be gone";
}

TEST_F(BlockTest, LosingEitherEndOfATransportSetsHerFreeWithoutItsWisp) {
    for (const auto& [end, level] : {std::pair{"here", "level2-2"}, {"there", "level2-3"}}) {
        load(R"(
  Ca.......z
  ##########
)",
             level);
        act();
        stepSeconds(1.5f);
        // By now she is travelling, so neither end can be counted on to let her out in the usual
        // way.
        object(end).destroy();
        stepSeconds(2.5f);
        EXPECT_TRUE(!hidden() && cat().AllowControl()) << end;
        EXPECT_EQ(cat().object().childCount(), 2) << end;
    }
}

TEST_F(BlockTest, AShooterLanternWindsUpAndFiresHerWhereItPoints) {
    load(R"(
  .S..........
  C..L........
  ############
)");
    act();
    stepSeconds(0.5f);
    EXPECT_NEAR(object("shooter-lantern").angle(), 300, 5);
    // The second press starts the shot. She stays hidden and without control at first, and is out
    // 0.2 seconds later, upright although the lantern was tilted.
    act();
    EXPECT_TRUE(hidden() && !cat().AllowControl());
    stepSeconds(0.2f);
    EXPECT_TRUE(!hidden() && cat().AllowControl());
    EXPECT_EQ(cat().object().angle(), 0);
    stepSeconds(2);
    EXPECT_GT(cat().position().x, 6);
}

TEST_F(BlockTest, AShooterLanternThatWouldNeverFireIsRejected) {
    // This gives the shooter the plain lantern's controller, and loading it has to report an
    // error.
    loadLevel("objects: [{template: shooter-lantern, Animator: {controller: lantern}}]");
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("calls Shoot")));
}

TEST_F(BlockTest, AFloatingLanternSinksWithHerEvenAfterATradeAndRisesWithoutHer) {
    load(R"(
  C....
  #O..#
  #..T#
  #####
overlay: |
  .....
  .~~~.
  .~~~.
  .....
)");
    // Water fills the two middle rows. Empty, the lantern floats near the top; with her inside it
    // has to sink to the floor.
    stepSeconds(4);
    EXPECT_GT(heightOf("floating-lantern"), 1.5);
    act();
    stepSeconds(2);
    EXPECT_LT(heightOf("floating-lantern"), 0.3);
    // Trades with the block in column 3 while she stays inside, so the lantern must lie on the
    // floor at 3.5 and not rise.
    act();
    stepSeconds(2);
    EXPECT_NEAR(glm::distance(object("floating-lantern").xy(), Vec2(3.5f, 0.26f)), 0, 0.05);
    // She gets out and moves aside, so that her weight is off the lantern while it rises.
    tap(Button::Jump);
    hold(Button::Left, 30);
    stepSeconds(4);
    EXPECT_GT(heightOf("floating-lantern"), 1.5);
}

TEST_F(BlockTest, TogglingAFloatingBlockFromALanternLetsHerOutForGoodAndASwitchUndoesIt) {
    load(R"(
  CL...
  ##.##
  ##o##
  #####
overlay: |
  .....
  ..~..
  ..~..
  .....
)");
    act();
    // The first press took her into the lantern; this one sets the block floating and lets her
    // out, with nothing left selected.
    act();
    EXPECT_TRUE(!hidden() && !Block::selectedObject);
    stepSeconds(4);
    EXPECT_GT(heightOf("floating-block"), 1.5);
    component<FloatingBlock>("floating-block").Activate(false);
    stepSeconds(2);
    EXPECT_LT(heightOf("floating-block"), 0.3);
}

TEST_F(BlockTest, SheSwitchesTheFanBlockThatSheStandsOn) {
    load(R"(
  .C.
  .F.
  ###
)");
    stepSeconds(1);
    EXPECT_TRUE(cat().IsGrounded());
    act();
    stepSeconds(1);
    EXPECT_GT(cat().position().y, 2);
    // She is in the air above the block by now, and the press still has to reach it.
    act();
    stepSeconds(2);
    EXPECT_LT(cat().position().y, 0.7);
}

TEST_F(BlockTest, ALinkBlockFollowsHerRunAndHerJumpAndBreaksAtAWall) {
    load(R"(
  .C.K...#
  ########
)");
    const engine::Object& block = object("link-block");
    act();
    runTo(3);
    stepSeconds(0.5f);
    tap(Button::Jump);
    stepSeconds(0.5f);
    // She began at 1.5 and the block at 3.5, so it keeps 2 ahead of her, in the air as well.
    EXPECT_NEAR(block.position().x, cat().position().x + 2, 0.05);
    EXPECT_GT(block.position().y, 1.3);
    EXPECT_TRUE(object("link/cat-end").active());

    stepSeconds(1);
    EXPECT_TRUE(Block::selectedObject);
    // At 5.2 she would need the block at 7.2, but the wall begins at 7 and stops it at 6.75, so
    // the link breaks.
    runTo(5.2f);
    EXPECT_FALSE(Block::selectedObject || object("link/cat-end").active());
    EXPECT_NEAR(block.position().x, 6.75, 0.02);
}

} // namespace
