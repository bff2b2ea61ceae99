/*
 * Plays small levels written as text and checks when plates and levers open, hold and shut a gate.
 * Most tests call loadWith first, because open() and plate() find their objects by the names that
 * level gives them. The cat then runs or taps buttons, and the gate is checked after each move.
 * The last test builds a level of its own, with a wall in place of the gate.
 */
#include "engine/scene/tilemap.h"
#include "support/game_test.h"
#include "support/heard_sounds.h"
#include "world/props/thread.h"
#include "world/switches/door_lock.h"
#include "world/switches/pressure_plate.h"

using engine::Button;
using testing::Contains;

namespace {

class SwitchTest : public GameTest {
protected:
    /// The switch is at x 3.5 and the gate at 6.5.
    void loadWith(const std::string& kind, const std::string& settings = "", const std::string& gate = "") {
        // An empty `settings` leaves just a trailing comma, which YAML allows in a flow mapping.
        // The targets include the camera and a null, so the plate has to cope with both beside the
        // gate.
        loadLevel(R"(
origin: [0, -1]
map: |
  ......D...
  .C.p..D...
  ##########
legend:
  D: {template: door, name: gate, doorLock: {)" +
                  gate + "}}\n  p: {template: " + kind +
                  ", name: switch, PressurePlate: {activeTarget: [camera, ~, gate], " + settings + "}}");
    }

    static engine::Ref<engine::Object> dropBox(float x) {
        return engine::stage().instantiate(engine::assets().get<engine::Template>("box"), {x, 0.26f, 1});
    }
    static bool open() { return component<doorLock>("gate").isOpen(); }
    static PressurePlate& plate() { return component<PressurePlate>("switch"); }
};

TEST_F(SwitchTest, ABoxPushedOntoAPlateHoldsTheDoorOpen) {
    loadWith("plate");
    // The box starts between the cat at 1.5 and the plate at 3.5, so running to 3.05 pushes it
    // ahead of her onto the plate.
    const auto box = dropBox(2.3f);
    HeardSounds heard;
    runTo(3.05f);
    EXPECT_TRUE(open() && component<Thread>("switch/thread").lit);
    EXPECT_THAT(heard.take(), Contains("effects/door").Times(1));

    stepSeconds(0.5f);
    tap(Button::Jump);
    stepSeconds(0.15f);
    runTo(8);
    EXPECT_TRUE(open());
    // Nothing moves off the plate here: the box's destruction alone has to release it.
    box->destroy();
    step(2);
    EXPECT_FALSE(open());
    hold(Button::Left, 90);
    EXPECT_GT(cat().position().x, 6.9);
}

TEST_F(SwitchTest, APlateForTheCatAloneIgnoresABoxAndALatchedOneHoldsUntilItIsFreed) {
    loadWith("plate", "playerOnly: true, oneTime: true");
    const auto box = dropBox(3.5f);
    step(5);
    EXPECT_FALSE(open());
    box->destroy();
    runTo(5);
    EXPECT_TRUE(open());
    plate().reable();
    EXPECT_FALSE(open());
    plate().disable();
    // Crossing the disabled plate still sets pressDown, but must not open the gate.
    runTo(2);
    EXPECT_TRUE(plate().pressDown && !open());
}

TEST_F(SwitchTest, ATimedPlateRunsOutOnlyOnceItIsLeft) {
    loadWith("timed-plate", "closeTime: 1");
    runTo(3.3f);
    stepSeconds(2);
    EXPECT_EQ(plate().getTimerRate(), 1);
    runTo(4);
    // 0.8 s after leaving is within the closeTime of 1; the next 0.3 s makes 1.1 and passes it.
    stepSeconds(0.8f);
    EXPECT_TRUE(open());
    stepSeconds(0.3f);
    EXPECT_FALSE(open());
}

TEST_F(SwitchTest, ADelayPlatePulsesAfterSheHasLeftAndKeepsPulsingUnderABox) {
    loadWith("delay-plate", "closeTime: 1");
    HeardSounds heard;
    runTo(4.5f);
    EXPECT_THAT(heard.take(), testing::Not(Contains("effects/door")));
    stepSeconds(3);
    // Two sounds are one pulse, an opening and a closing. The box then brings three pulses, hence
    // six.
    EXPECT_THAT(heard.take(), Contains("effects/door").Times(2));
    dropBox(3.5f);
    stepSeconds(3.5f);
    EXPECT_THAT(heard.take(), Contains("effects/door").Times(6));
    EXPECT_FALSE(open());
}

TEST_F(SwitchTest, ALeverAnswersOnlyTheButtonAndOnlyFromBesideIt) {
    loadWith("lever", "", "invest: true, open: true");
    runTo(3.3f);
    EXPECT_TRUE(open());
    tap(Button::Active);
    EXPECT_FALSE(open());
    runTo(5);
    tap(Button::Active);
    EXPECT_FALSE(open());
    runTo(3.7f);
    tap(Button::Active);
    EXPECT_TRUE(open());
}

TEST_F(SwitchTest, ATargetGivenBeforeTheFirstFrameSurvivesIt) {
    loadWith("lever", "", "oneTimeTrigger: true");
    // The target is set before any frame has run on the new plate. The plate lies at 2.5, ahead of
    // the lever, and no button is tapped, so the plate must be what opens the gate.
    const auto made = engine::stage().instantiate(engine::assets().get<engine::Template>("plate"), {2.5f, 0, 2});
    made->get<PressurePlate>()->SetTarget(&object("gate"));
    runTo(5);
    EXPECT_TRUE(open());
}

TEST_F(SwitchTest, ARegionRevealsAPlateThatBreaksJustTheMarkedTiles) {
    loadLevel(R"(
origin: [0, -1]
map: |
  ......###.
  .Cu.p.###.
  ##########
overlay: |
  ..........
  ......xx..
  ..........
legend:
  u: {template: unlock-region, UnlockRegion: {unlockTarget: plate}}
  p: {template: plate, active: false, PressurePlate: {activeTarget: [wall]}}
  x: {template: tile-remover, name: wall}
)");
    // She reaches 7.5 only if the marked cells (6, 0) and (7, 0) are gone. The cells checked next
    // lie right of, above and below them.
    runTo(7.5f);
    const auto& ground = component<engine::Tilemap>("ground");
    EXPECT_TRUE(ground.has({8, 0}) && ground.has({6, 1}) && ground.has({7, -1}));
}

} // namespace
