/*
 * Drives a PhysicsObject through a bare scene and checks how far and how fast it goes. The body's
 * gravityScale is 0, so the falls measured here come from the class itself. A test loads the
 * scene, sets a velocity, target or force, and steps at 60 to the second, which makes a speed of 3
 * into 0.05 a step.
 */
#include "engine/scene/registry.h"
#include "support/engine_test.h"
#include "world/cat/physics_object.h"

using engine::Vec2;

namespace {

/// What gravity adds in one step.
constexpr float kPull = 9.81f / 60;

/// Steps itself, and keeps whatever target it is given.
struct Walker : PhysicsObject {
    void fixedUpdate() override { FixedUpdateM(); }
};

class PhysicsObjectTest : public EngineTest {
protected:
    PhysicsObjectTest() { engine::registry().add<Walker>("Walker"); }

    /// A unit box standing at x 0 on a floor that ends at x 2, with a wall on its left and a ramp far to the right.
    Walker& load() {
        loadScene(R"(
objects:
  - {at: [0, -0.5], BoxCollider: {size: [4, 1]}}
  - {at: [-2.5, 2], BoxCollider: {size: [1, 4]}}
  - {at: [50, 0], angle: 30, BoxCollider: {size: [20, 1]}}
  - {name: walker, at: [0, 0.51], Body: {gravityScale: 0}, BoxCollider: {}, Walker: {waterGravityMaxSpeed: 1}}
)");
        step(2);
        return component<Walker>("walker");
    }

    Walker& loadInMidAir(Vec2 velocity) {
        Walker& walker = load();
        // Ground is remembered for one step after it is gone, so it takes two steps to be
        // forgotten. The velocity is set after them and replaces the fall they add.
        walker.object().setXy({20, 20});
        step(2);
        walker.SetVelocity(velocity);
        return walker;
    }
};

TEST_F(PhysicsObjectTest, TheGroundOutlastsTheEdgeByOneStep) {
    Walker& walker = load();
    walker.SetTargetVelocity({3, 0});
    for (int i = 0; i < 100 && walker.VelocityY() == 0; ++i) step();
    // The box's rear corner clears the edge at x 2 when its centre passes 2.5, and a step at speed
    // 3 is 0.05.
    EXPECT_NEAR(walker.xy().x, 2.53f, 0.04f);
    EXPECT_TRUE(walker.IsGrounded());
    step();
    EXPECT_FALSE(walker.IsGrounded());
}

TEST_F(PhysicsObjectTest, InTheAirSteeringSpeedsUpAndTurnsButNeverBrakes) {
    // At a target of 3, a step closes 0.104 of the gap.
    const std::array<Vec2, 4> speedAndTarget{{{5, 0}, {5, 3}, {1, 3}, {5, -3}}};
    // A speed of 5 stays as it is for targets 0 and 3. The others close part of their gap: 1 +
    // 0.104 * 2 = 1.208, and 5 - 0.104 * 8 = 4.168.
    const std::array expected{5.f, 5.f, 1.208f, 4.168f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Walker& walker = loadInMidAir({speedAndTarget[i].x, 0});
        walker.SetTargetVelocity({speedAndTarget[i].y, 0});
        step();
        EXPECT_NEAR(walker.Velocity().x, expected[i], 1e-4f) << i;
    }
}

TEST_F(PhysicsObjectTest, ALaunchIsSparedGravityForOneStep) {
    Walker& walker = loadInMidAir({0, 0});
    walker.setTargetVelocity({0, 2}, false);
    step();
    walker.addVelocity({0, 1}, false);
    step();
    EXPECT_EQ(walker.VelocityY(), 3);
    step();
    EXPECT_FLOAT_EQ(walker.VelocityY(), 3 - kPull);
}

TEST_F(PhysicsObjectTest, WaterCapsWhatGravityAddsButNotAFasterDive) {
    // Twenty steps of gravity would add 3.27, but from rest the cap of 1 holds it. An entry at 4
    // is already past the cap, so it is neither sped up nor slowed.
    for (const auto& [entry, later] : {std::pair(0.f, -1.f), {-4.f, -4.f}}) {
        Walker& walker = loadInMidAir({0, entry});
        walker.SetInWater(true);
        step(20);
        EXPECT_EQ(walker.VelocityY(), later);
    }
}

TEST_F(PhysicsObjectTest, AForceWaitsWhileItCannotMoveThenDiesAwayOrIsSpentOnAWall) {
    Walker& walker = load();
    walker.SetCanMove(false);
    walker.AddForce({6, 0});
    step(60);
    EXPECT_EQ(walker.xy().x, 0);
    walker.SetCanMove(true);
    step(60);
    const float rest = walker.xy().x;
    EXPECT_NEAR(rest, 0.94f, 0.02f);
    step(10);
    EXPECT_EQ(walker.xy().x, rest);

    walker.AddForce({-5000, 0});
    step();
    EXPECT_NEAR(walker.xy().x, -1.49f, 1e-4f);
    // If anything were left of the 5000, the box would stay pressed to the wall. Instead 6 / 60 =
    // 0.1 takes it from -1.49 to -1.39.
    walker.AddForce({6, 0});
    step();
    EXPECT_NEAR(walker.xy().x, -1.39f, 1e-4f);
}

TEST_F(PhysicsObjectTest, NoMoveIsLongerThanTheLimit) {
    Walker& walker = loadInMidAir({0, 9000});
    step();
    // 9000 / 60 would be 150 units, but the step ends after 10, from 20 to 30.
    EXPECT_NEAR(walker.xy().y, 30, 0.02f);
}

TEST_F(PhysicsObjectTest, ItWalksAlongASlope) {
    Walker& walker = load();
    walker.object().setXy({50, 2});
    step(40);
    const Vec2 start = walker.xy();
    walker.SetTargetVelocity({2, 0});
    for (int i = 0; i < 60; ++i) {
        step();
        ASSERT_TRUE(walker.IsGrounded());
    }
    EXPECT_LT(glm::distance(walker.xy() - start, 2.f * engine::direction(30)), 0.03f);
}

} // namespace
