/*
 * Tries small pieces of the third boss fight one at a time, each built from a few lines of scene
 * text on a flat floor. The tests wake them by message or through IActivable, let time pass, and
 * read back animation states, colours and surviving objects. The gauges share a static list, which
 * a scene change has to leave empty.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "story/boss3/attack_cycler.h"
#include "story/boss3/cannon.h"
#include "story/boss3/props.h"
#include "support/game_test.h"

#include <set>

namespace {

using engine::Animator;
using engine::Vec2;

class Boss3Props : public GameTest {
protected:
    /// A floor with the cat at x = 2.5, and these objects.
    void loadWith(const std::string& objects) { loadLevel("map: |\n  ..C.......\n  ##########\nobjects:" + objects); }

    static const std::string& stateOf(const char* name) { return component<Animator>(name).stateName(); }
};

TEST_F(Boss3Props, AnOpenEyeFollowsTheCatAndStopsOneBullet) {
    loadWith(R"(
  - {template: boss3/eye, name: eye, at: [8, 5], Boss3Eye: {}, Body: {kind: Kinematic}, CircleCollider: {isTrigger: true}}
  - {name: first, tag: bullet, at: [20, 0], CircleCollider: {isTrigger: true}}
  - {name: second, tag: bullet, at: [20, 0], CircleCollider: {isTrigger: true}}
)");
    EXPECT_EQ(object("eye").xy(), Vec2(8, 5));
    object("eye").send("active");
    stepSeconds(3);
    EXPECT_LT(glm::distance(object("eye").xy(), cat().xy() + Vec2(0, 1)), 0.01f);

    // Both bullets wait at x = 20 and are brought to the eye one at a time. The first is used up
    // and closes the eye, so the second passes through.
    for (const char* bullet : {"first", "second"}) {
        object(bullet).setXy(object("eye").xy());
        stepSeconds(0.5f);
    }
    EXPECT_FALSE(engine::stage().find("first"));
    EXPECT_TRUE(engine::stage().find("second"));
    EXPECT_EQ(stateOf("eye"), "boss3_closeEye");
}

TEST_F(Boss3Props, TheFirstGaugeToFillStopsThemAllAndGaugesGoWithTheirScene) {
    loadWith(R"(
  - name: quick
    Boss3SmokeCharger: {smokeSprite: haze, smokeFullSprite: full, smokePs: puffs, smokeChargeTime: 1, targetAlpha: 0.5}
    children:
      - {name: haze, SpriteRenderer: {}}
      - {name: full, SpriteRenderer: {}}
      - {name: puffs, ParticleSystem: {playOnAwake: false}}
  - {name: late, Boss3SmokeCharger: {smokePs: self}, ParticleSystem: {playOnAwake: false}}
)");
    const auto alpha = [](const char* name) { return component<engine::SpriteRenderer>(name).color.a; };
    const auto smokes = [](const char* name) { return component<engine::ParticleSystem>(name).isPlaying(); };
    component<IActivable>("quick").Activate(true);
    stepSeconds(0.5f);
    // Half of the charge time of 1 has passed: one sprite is at 0.5 of full, the other at 0.5 of
    // its target of 0.5, which is 0.25.
    EXPECT_NEAR(alpha("full"), 0.5f, 0.02f);
    EXPECT_NEAR(alpha("haze"), 0.25f, 0.02f);
    EXPECT_TRUE(smokes("puffs"));

    stepSeconds(1);
    // By now the first gauge has filled, so one activated afterwards must not begin to smoke.
    component<IActivable>("late").Activate(true);
    EXPECT_EQ(alpha("full"), 1);
    EXPECT_FALSE(smokes("puffs"));
    EXPECT_FALSE(smokes("late"));

    loadScene("objects: []");
    // The list is static and outlives the scene; a gauge left in it would refer to an object that
    // is gone.
    EXPECT_THAT(Boss3SmokeCharger::charger, testing::IsEmpty());
}

TEST_F(Boss3Props, TheCyclerTakesTurnsAtItsThreeAttacks) {
    using Attack = Boss3::AttackType;
    loadWith(R"(
  - name: cycler
    Boss3: {attackGapTime: 0.2, fanPower: [0.1, 0], fanDuration: 0.3, dropObject: boss3/shard, dropDuration: 0.5,
            dropAttackTime: 0.2, laserShooter: laser, laserWaitTime: 0.5, laserReadyTime: 0.1, laserDuration: 0.1}
  - name: laser
    Animator: {controller: {states: {idle: {}, Boss3_laser: {}, Boss3_laser_shoot: {}, Boss3_laser_stop: {}}}}
)");
    const Boss3& cycler = component<Boss3>("cycler");
    std::set<Attack> seen;
    Attack last = Attack::wait;
    for (int round = 0; round < 15; ++round) {
        const std::size_t objects = engine::stage().all().size();
        ASSERT_TRUE(stepUntil([&] { return cycler.attackType != Attack::wait; }));
        // No attack may come twice running. The first round compares with wait, which the cycler
        // has just left.
        EXPECT_NE(cycler.attackType, last);
        last = cycler.attackType;
        // The fan pushes the cat to the right, and that push must be gone by the time another
        // attack begins.
        EXPECT_EQ(cat().continuedMovement.x > 0, last == Attack::fan);
        seen.insert(last);
        ASSERT_TRUE(stepUntil([&] { return cycler.attackType == Attack::wait; }));
        // Dropped pieces outlast their attack, so the number of objects grows over a round of drop
        // and over no other.
        EXPECT_EQ(engine::stage().all().size() > objects, last == Attack::drop);
    }
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(stateOf("laser"), "Boss3_laser_stop");
    EXPECT_NEAR(object("laser").xy().y, cat().xy().y + 0.3f, 0.05f);
}

TEST_F(Boss3Props, TheSmallPropsAnswerTheirCalls) {
    loadWith(R"(
  - {name: bird, GodBird: {wingPar: self}, ParticleSystem: {playOnAwake: false}}
  - {template: zone, name: mark, at: [5, 1], Boss3GodToucher: {}}
  - {name: display, Boss3CannonCharger: {cannon: dial}}
  - {name: dial, active: false, Animator: {controller: {states: {boss3_cannon_level0: {}, boss3_cannon_level1: {}}}}}
  - {name: veil, active: false, SpriteRenderer: {}}
  - name: panel
    ProtalDebugger: {boss3Portal: veil, smallPortalPrefab: portal, smallPortalHolder: self, portalGenerateRange: [4, 2]}
)");
    object("bird").send("playWingPar");
    EXPECT_TRUE(component<engine::ParticleSystem>("bird").isPlaying());

    EXPECT_TRUE(component<Boss3GodToucher>("mark").canTouch);
    runTo(5);
    EXPECT_FALSE(component<Boss3GodToucher>("mark").canTouch);

    // The reset takes back the first charge, so after two charges the dial shows level 1.
    for (const char* call : {"charge", "reset", "charge"}) object("display").send(call);
    EXPECT_TRUE(object("dial").active());
    EXPECT_EQ(stateOf("dial"), "boss3_cannon_level1");

    engine::Object& panel = object("panel");
    for (const char* call : {"RemovePortal", "ToggleBoss3Portal", "CreatePortal", "CreatePortal"}) panel.send(call);
    // Both portals are children of the panel, the older at 0. Removing takes the older one, so the
    // one at 1 remains. The removal sent before there was a portal changes nothing.
    const auto newest = panel.child(1);
    panel.send("RemovePortal");
    step();
    EXPECT_TRUE(object("veil").active());
    EXPECT_THAT(panel.children(), testing::ElementsAre(newest));
}

} // namespace
