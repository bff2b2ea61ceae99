/*
 * Plays a small controller on a tower with a rope and a bell, and checks what its states do to
 * them. The scene comes from the fixture, and each test starts a state by name or through a
 * parameter, steps the clock and reads the rope's place and the bell's count. The last test
 * replaces the scene with faulty controllers.
 */
#include "engine/animation/animator.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// Gives the animator a field to drive and a method to call. The calls are added up, so the sum
// tells which events fired and how often.
class Bell : public Component {
public:
    // Tracks and events find the field and the method by the names given here.
    static void describe(Type<Bell>& type) { type.field("pitch", &Bell::pitch).method("ring", &Bell::ring); }
    void ring(int times) { rung += times; }

    float pitch = 7;
    int rung = 0;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        registry().add<Bell>("Bell");
        loadScene(R"(
objects:
  - name: tower
    Bell: {}
    children: [{name: rope, at: [0, 5]}]
    Animator:
      controller:
        parameters: {wind: 0}
        states:
          still: {}
          pull:
            next: still
            tracks: {rope/y: {ease: linear, 0: 0, 1: -2}, Bell.pitch: 1}
            events: {0: ring(1), 1: ring(10)}
          swing: {loop: true, length: 0.5, events: {0: ring(1)}}
        transitions:
          - {from: still, to: swing, when: wind > 2}
)");
    }

    static Animator& animator() { return component<Animator>("tower"); }
    static Bell& bell() { return component<Bell>("tower"); }
};

TEST_F(AnimatorTest, AStateDrivesItsTracksFiresEachEventOnceAndPutsThingsBack) {
    animator().play("pull");
    step(16);
    // Playing the state that is already running doesn't start it over. The rope is halfway from 0
    // to -2 after both runs of steps together; a restart would leave it higher and ring the first
    // event again.
    animator().play("pull");
    step(15);
    EXPECT_NEAR(object("rope").position().y, -1, 1e-4);
    EXPECT_EQ(bell().pitch, 1);
    stepSeconds(2);
    EXPECT_EQ(animator().stateName(), "still");
    // One from the event at 0 and ten from the event at 1. The state "still" has no tracks, so the
    // rope and the pitch return to the values they had before "pull".
    EXPECT_EQ(bell().rung, 11);
    EXPECT_EQ(object("rope").position().y, 5);
    EXPECT_EQ(bell().pitch, 7);
}

TEST_F(AnimatorTest, AParameterStartsALoopThatOnlyRealTimeKeepsGoingInAPause) {
    animator().setFloat("wind", 3);
    stepSeconds(1.2f);
    // The loop of half a second rings at 0, 0.5 and 1.
    EXPECT_EQ(bell().rung, 3);
    engine::clock().setTimeScale(0);
    stepSeconds(1);
    EXPECT_EQ(bell().rung, 3);
    animator().realTime = true;
    stepSeconds(1);
    // The loop goes on from 1.2 seconds, where the pause held it, to 2.2 and rings at 1.5 and 2.
    EXPECT_EQ(bell().rung, 5);
}

TEST_F(AnimatorTest, WhatAControllerNamesMustExist) {
    // The object is inactive and its state is never played, so each wrong name has to be found
    // while the scene loads.
    for (const char* state :
         {"{tracks: {ghost/x: 1}}", "{tracks: {Bell.ghost: 1}}", "{events: {0: ghost}}", "{next: ghost}"}) {
        loadScene(fmt::format(
            "objects: [{{active: false, Bell: {{}}, Animator: {{controller: {{states: {{a: {}}}}}}}}}]", state));
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::ContainsRegex("yaml:1: .*'ghost'"))) << state;
    }
}

} // namespace
