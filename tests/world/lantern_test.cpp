/*
 * Checks how the cat picks a lantern, hides in it, passes on to another and gets out again. All
 * tests share one map with four named lanterns around her. Steering moves the target, the Active
 * button takes her into it and a jump lets her out, with one step in between so that the target
 * can follow the buttons. Target and selection are static pointers that may be null, so they are
 * compared by name, with an empty name for none.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/game_test.h"
#include "world/blocks/attach_block.h"

using engine::Button;

namespace {

class LanternTest : public GameTest {
protected:
    LanternTest() {
        loadLevel(R"(
origin: [0, -1]
map: |
  .........
  .....h...
  ..n......
  ...C..r.x
  #########
legend:
  n: {template: lantern, name: near}
  h: {template: lantern, name: high, AttachBlock: {recoverTime: 2}}
  r: {template: lantern, name: right}
  x: {template: lantern, name: far}
)");
    }

    static std::string target() { return Block::target ? Block::target->object().name : ""; }
    static std::string selection() { return Block::selectedObject ? Block::selectedObject->object().name : ""; }

    void enter(std::initializer_list<Button> steering) {
        for (const Button button : steering) press(button);
        // The target follows the steering during a step, so the tap has to come after it.
        step();
        tap(Button::Active);
        for (const Button button : steering) release(button);
        step();
    }
};

TEST_F(LanternTest, SteeringPicksTheNearestLanternThatWayOrElseTheNearestOfAll) {
    // From her place nothing lies down to the right that she can take, so the last case falls back
    // to the nearest lantern of all.
    const std::pair<std::vector<Button>, const char*> cases[] = {
        {{}, "near"}, {{Button::Right}, "high"}, {{Button::Left}, "near"}, {{Button::Right, Button::Down}, "near"}};
    for (const auto& [steering, expected] : cases) {
        for (const Button button : steering) press(button);
        step();
        EXPECT_EQ(target(), expected);
        EXPECT_EQ(object("lock-arrow").xy(), object(expected).xy() + engine::Vec2(0, 0.5f));
        for (const Button button : steering) release(button);
    }
    cat().allowControl = false;
    step();
    EXPECT_EQ(target(), "");
    // With no target the arrow is put away far off in depth.
    EXPECT_EQ(object("lock-arrow").position().z, -500);
}

TEST_F(LanternTest, SheGoesFromLanternToLanternUnseenAndJumpsOutOnTop) {
    enter({Button::Right});
    EXPECT_EQ(selection(), "high");
    // The choice now starts from the lantern she is in, so the same steering finds another one
    // than before.
    enter({Button::Right, Button::Down});
    EXPECT_EQ(selection(), "right");
    EXPECT_FALSE(cat().SpriteRenderer()->enabled());

    object("right").move({0, 1});
    // She moves along with the lantern while she is inside.
    EXPECT_EQ(cat().xy(), engine::Vec2(6.5f, 1.75f));
    tap(Button::Jump);
    stepSeconds(1);
    EXPECT_EQ(selection(), "");
    EXPECT_TRUE(cat().SpriteRenderer()->enabled() && cat().IsGrounded());
    // The lifted lantern is at 1.25, its top 0.25 higher, and her stance adds 0.17.
    EXPECT_NEAR(cat().position().y, 1.67, 0.02);
}

TEST_F(LanternTest, ALanternThatNeedsARestIsShutForItsRecoverTime) {
    enter({Button::Right});
    enter({Button::Right, Button::Down});
    const AttachBlock& high = component<AttachBlock>("high");
    // She has just left the high lantern, whose recover time is 2. It is shut at 1.9 seconds and
    // open again at 2.05.
    stepSeconds(1.9f);
    EXPECT_FALSE(high.conditionCheck());
    EXPECT_EQ(component<engine::Animator>("high").stateName(), "attachblock_close");
    stepSeconds(0.15f);
    EXPECT_TRUE(high.conditionCheck());
    EXPECT_EQ(component<engine::Animator>("high").stateName(), "attachblock_open");
}

TEST_F(LanternTest, DeactivatingALanternLeavesHerInsideUntilSheJumps) {
    enter({});
    component<AttachBlock>("near").activeBlock(false);
    step();
    EXPECT_FALSE(cat().CanMove());
    tap(Button::Jump);
    EXPECT_TRUE(cat().CanMove());
    step();
    // The lantern she came out of is the nearest, but it is inactive and must not be chosen.
    EXPECT_NE(target(), "near");
}

TEST_F(LanternTest, DestroyingALanternTakesNeitherTheCatNorHerArrow) {
    enter({});
    ASSERT_EQ(target(), "high");
    // She is inside the near lantern and the arrow hangs on the high one as its child, so either
    // could vanish with its lantern.
    object("near").destroy();
    object("high").destroy();
    stepSeconds(2);
    EXPECT_TRUE(cat().IsGrounded() && cat().SpriteRenderer()->enabled());
    runTo(4);
    EXPECT_EQ(object("lock-arrow").parent(), &object("right"));
}

} // namespace
