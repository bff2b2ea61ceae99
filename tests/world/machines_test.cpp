/*
 * Checks the machines that move, lift, crush or kill: rockets, spring arms, ledges, kill zones,
 * fans, gales and bounce pads. Each test draws a small map with the machine under its own letter,
 * then starts it by a plate, by the cat's touch or by a direct call. Positions are read at chosen
 * times, so the waits follow from the machines' own periods. Where a machine makes a sound, the
 * sounds heard are counted too.
 */
#include "engine/graphics/particles.h"
#include "engine/physics/collider.h"
#include "support/game_test.h"
#include "support/heard_sounds.h"
#include "world/machines/rocket_block.h"
#include "world/machines/wind_area.h"
#include "world/switches/door_lock.h"

using engine::Button;
using engine::Vec2;
using testing::Contains;
using testing::HasSubstr;

namespace {

class MachineTest : public GameTest {
protected:
    /// The map's lowest row is the floor, whose top is at 0.
    void load(const std::string& yaml, const std::string& name = "level1-2") {
        // The text is joined on directly, so it must begin with a line break.
        loadLevel("origin: [0, -1]" + yaml, name);
    }

    /// The highest that it gets in that time.
    float peakOf(const engine::Object& thing, int frames) {
        // The starting height counts as well, so a thing that just falls gives its start.
        float peak = thing.position().y;
        for (int i = 0; i < frames; ++i, step()) peak = std::max(peak, thing.position().y);
        return peak;
    }
};

TEST_F(MachineTest, ARocketTremblesThroughTheDelayHitsTheWallAndComesExactlyHome) {
    load(R"(
map: |
  ....r....#
  .Cp......#
  ##########
legend:
  p: {template: delay-plate, PressurePlate: {activeTarget: [rocket], closeTime: 1}}
  r: {template: rocket}
)");
    using State = RocketBlock::State;
    RocketBlock& rocket = component<RocketBlock>("rocket");
    const Vec2 home = rocket.xy();
    // The plate lies between these two places, so each run crosses it once and starts the rocket.
    for (const float across : {3.5f, 1.5f}) {
        runTo(across);
        EXPECT_NE(rocket.xy(), home);
        // While the picture trembles, the collider stays at home, so whatever stands on the rocket
        // is not shaken.
        EXPECT_NEAR(glm::distance(rocket.get<engine::Collider>()->bounds().centre(), home), 0, 1e-4);
        ASSERT_TRUE(stepUntil([&] { return rocket.currentState() == State::Back; }));
        EXPECT_NEAR(rocket.position().x, 8.56, 0.05);
        EXPECT_NEAR(rocket.position().y, home.y, 1e-4);
        // Starting it again on its way back must neither stop it from coming home nor send it off
        // anew.
        rocket.preActive(true);
        rocket.Activate(true);
        ASSERT_TRUE(stepUntil([&] { return rocket.currentState() == State::Idle; }, 2));
        step(2);
        // Exact equality matters, because a small error would add up over many flights.
        EXPECT_EQ(rocket.xy(), home);
    }
}

TEST_F(MachineTest, ARocketLiftsTheCatWithoutTakingHerForAWall) {
    load(R"(
map: |
  .C.
  .r.
  ###
legend:
  r: {template: rocket, RocketBlock: {direction: [0, 2]}}
)");
    stepSeconds(0.5f);
    component<RocketBlock>("rocket").Activate(true);
    stepSeconds(1);
    EXPECT_NEAR(cat().position().y, 6, 0.15);
}

TEST_F(MachineTest, ASpringArmTakesTheBoxThatIsPushedToItAndThenCyclesItsDoor) {
    const std::pair<std::string, float> sides[] = {{"level1-2", 1}, {"level1-3", -1}};
    for (const auto& [name, side] : sides) {
        // The second map is the mirror image of the first, with the arm in the middle column of
        // both, at 4.5.
        load(std::string("\nmap: |\n  ") + (side > 0 ? "D...a.bC." : ".Cb.a...D") + R"(
  #########
legend:
  D: {template: door}
  b: {template: box}
  a: {template: spring-arm, PressurePlate: {activeTarget: [door], closeTime: 2}, scale: [)" +
                 std::to_string(side) + ", 1]}",
             name);
        const auto open = [] { return component<doorLock>("door").isOpen(); };
        // How far the box is from the arm, counted positive towards the side that the cat comes
        // from.
        const auto reach = [&, sign = side] { return (object("box").position().x - 4.5f) * sign; };
        runTo(4.5f + 1.4f * side);
        // The cat stands still by now, so the second round shows that the arm takes the box again
        // by itself.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(stepUntil(open, 2));
            EXPECT_NEAR(reach(), 0.35, 0.02);
            stepSeconds(1);
            // The arm needs 2 seconds from 0.35 to 1. Halfway, after 1 second, that makes (0.35 +
            // 1) / 2 = 0.675.
            EXPECT_NEAR(reach(), 0.675, 0.03);
            ASSERT_TRUE(stepUntil([&] { return !open(); }, 1.1f));
            EXPECT_NEAR(reach(), 1, 0.03);
        }
    }
}

TEST_F(MachineTest, ASpringArmWithNoTimeIsRejected) {
    load("\nobjects: [{template: spring-arm, PressurePlate: {closeTime: 0}}]");
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("closeTime above 0")));
}

TEST_F(MachineTest, ALedgeBreaksUnderHerButNotOverHerAndGrowsBack) {
    load(R"(
map: |
  .C.
  .=.
  ...
  ###
legend:
  '=': {template: crumbling-ledge, name: ledge}
)");
    const auto& solid = component<engine::Collider>("ledge");
    stepSeconds(0.8f);
    // The top of the ledge is at 2, so it still carries her.
    EXPECT_GT(cat().position().y, 2);
    stepSeconds(1.4f);
    // 2.2 seconds have passed. The ledge is gone and she is on the floor below.
    EXPECT_TRUE(!solid.enabled() && cat().IsGrounded());
    stepSeconds(0.5f);
    EXPECT_TRUE(solid.enabled());

    // She is thrown up against the ledge from below, which must not set it off.
    cat().setTargetVelocity({0, 7}, true);
    stepSeconds(1.8f);
    EXPECT_TRUE(solid.enabled());
}

TEST_F(MachineTest, AKillZoneThatDestroysHerLanternKillsHerAndTheLevelStartsAgain) {
    load(R"(
map: |
  .C.L.x
  ######
legend:
  x: {template: kill-zone, PlayerKiller: {destroyBlock: true}}
)");
    tap(Button::Active);
    // The lantern goes from column 3 to column 5, into the kill zone, with her inside.
    object("lantern").move({2, 0});
    step(2);
    EXPECT_TRUE(cat().isDead);
    EXPECT_FALSE(engine::stage().find("lantern"));
    EXPECT_EQ(nextScene(), "level1-2");
}

TEST_F(MachineTest, AnInvertedKillZoneKillsHerForLeavingButNotForHiding) {
    load(R"(
map: |
  .CL...
  ######
overlay: |
  xxxx..
  ......
legend:
  x: {template: kill-zone, PlayerKiller: {invest: true}}
)");
    // Hiding takes her out of the zone's sight, which must not count as leaving it.
    tap(Button::Active);
    step(5);
    tap(Button::Jump);
    // The zone ends at x 4, so she is just inside here and outside at 5.
    runTo(3.9f);
    EXPECT_FALSE(cat().isDead);
    runTo(5);
    EXPECT_TRUE(cat().isDead);
}

TEST_F(MachineTest, APushedFanLiftsTheCatUntilItIsSwitchedOffAndWhirsOnceForEachStart) {
    load(R"(
map: |
  .CF.....
  ########
legend:
  F: {template: fan}
)");
    runTo(3.5f);
    stepSeconds(1);
    EXPECT_GT(object("fan").position().x, 3.9);
    EXPECT_NEAR(object("fan").position().y, 0.26, 0.02);
    EXPECT_TRUE(cat().IsGrounded());
    // Put right above the fan, she is caught by its wind.
    cat().object().setXy(object("fan").xy() + Vec2(0, 0.45f));
    EXPECT_GT(peakOf(cat().object(), 120), 3.5);

    HeardSounds heard;
    WindArea& wind = component<WindArea>("fan/wind");
    for (const float pause : {1.f, 4.f}) {
        // True switches the wind off here and false switches it on again.
        wind.Activate(true);
        stepSeconds(pause);
        EXPECT_EQ(component<engine::ParticleSystem>("streaks").particleCount(), 0);
        wind.Activate(false);
        stepSeconds(1);
        // After a pause of 1 second the fan starts silently, and after 4 seconds it whirs once.
        EXPECT_THAT(heard.take(), Contains("effects/fan").Times(pause > 2 ? 1 : 0));
    }
}

TEST_F(MachineTest, AGaleLiftsABoxNoFasterThanItsLimitAndLeavesAHangingLanternBe) {
    load(R"(
map: |
  .....
  .....
  .....
  C.b.L
  #####
overlay: |
  ..www
  ..www
  ..www
  ..www
  .....
legend:
  b: {template: box}
  w: {template: gale}
)");
    stepSeconds(1);
    // The speed stays at the limit although the gale has been pushing for a second.
    EXPECT_NEAR(component<engine::Body>("box").velocity().y, 2.5, 0.2);
    // The lantern hangs in the same gale and has not moved at all.
    EXPECT_EQ(object("lantern").position().y, 0.25f);
}

TEST_F(MachineTest, ABouncePadThrowsHerAlongItsUpWithOneSound) {
    load(R"(
map: |
  .Cm......
  #########
legend:
  m: {template: bounce-pad, angle: -20}
)");
    HeardSounds heard;
    runTo(2.2f);
    EXPECT_NEAR(peakOf(cat().object(), 120), 3.5, 0.3);
    // The pad leans to the right by 20 degrees, so the throw carries her sideways as well.
    EXPECT_GT(cat().position().x, 5);
    EXPECT_THAT(heard.take(), Contains("effects/mushroom").Times(1));
}

} // namespace
