/*
 * Checks what the camera shows while a cat runs: which zone holds the view, how shakes add up, how
 * a turn ends and how a loop stays unseen. Each test loads its own objects into a one-column
 * street, then moves the cat or calls the camera and steps time before it looks. The camera is
 * reached through a static instance, so a level has to be loaded first.
 */
#include "engine/graphics/particles.h"
#include "support/game_test.h"
#include "world/camera/camera_manager.h"

using engine::Vec2;

namespace {

class CameraTest : public GameTest {
protected:
    void loadStreet(const std::string& objects) { loadLevel("origin: [0, -1]\nmap: |\n  C\n  #\nobjects: " + objects); }
    static CameraManager& camera() { return *CameraManager::_instance; }
};

TEST_F(CameraTest, TheZoneEnteredLastHoldsItAndOneThatCannotBeLeftKeepsIt) {
    loadStreet("[{template: camera-zone, at: [3, 0], scale: [3, 1]},"
               " {template: camera-zone, name: last, at: [5, 0], scale: [4, 1], FixCam: {cannotLeave: true}}]");
    for (const auto& [catX, cameraX] : {std::pair(2.f, 3.f), {5.5f, 5.f}, {9.f, 5.f}}) {
        runTo(catX);
        stepSeconds(2);
        EXPECT_EQ(camera().position().x, cameraX);
    }
    object("last").send("Activate", false);
    stepSeconds(2);
    // The view rests on steps of 1/64, so it may miss the cat by half a step, which is 1/128.
    EXPECT_NEAR(camera().position().x, cat().position().x, 1. / 128);
    EXPECT_EQ(glm::fract(camera().xy() * 64.f), Vec2(0));
}

TEST_F(CameraTest, ShakesAddALittleFadeWithDistanceAndDieAway) {
    loadStreet("[{name: far, at: [20, 0]}]");
    camera().CamShake(1, &object("far"));
    EXPECT_EQ(camera().shakeLevel, 0);
    camera().CamShake(0.1f);
    camera().CamShake(0.1f);
    camera().CamShake(0.01f);
    // A plain sum would be 0.21, so the shakes after the first one count only in part.
    EXPECT_FLOAT_EQ(camera().shakeLevel, 0.115f);
    stepSeconds(0.25f);
    EXPECT_EQ(camera().shakeLevel, 0);
}

TEST_F(CameraTest, ItTurnsByDegreesAndEndsExactlyOnTheAngle) {
    loadStreet("[]");
    camera().rotateCam(90, false);
    step();
    // One frame covers a tenth of the 90 degrees.
    EXPECT_FLOAT_EQ(camera().object().angle(), 9);
    ASSERT_TRUE(stepUntil([] { return camera().camReady(); }));
    EXPECT_EQ(camera().object().angle(), 90);
}

TEST_F(CameraTest, ALoopCarriesTheCatRoundWithoutAJumpInThePicture) {
    loadStreet("[{PlayerLooper: {borderAndOffset: [5, 10]}}, {name: hills, MoveByPlayer: {rate: 0.5}},"
               " {name: dust, ParticleSystem: {space: weather, burst: 1, sprite: world/square}}]");
    const auto onScreen = [] { return Vec2(cat().position().x, object("hills").position().x) - camera().position().x; };
    // Where the first copy of the dust is drawn, from the camera.
    const auto dust = [] {
        engine::Mesh mesh;
        const Vec2 view = camera().xy();
        component<engine::ParticleSystem>("dust").draw(mesh, engine::Rect::around(view, {16, 9}));
        const auto& corners = mesh.vertices();
        // Corners 0 and 2 lie opposite each other, so their mean is the middle of the speck.
        return corners.empty() ? Vec2(-1000) : (corners[0].position + corners[2].position) / 2.f - view;
    };
    runTo(4.9f);
    const Vec2 before = onScreen();
    const Vec2 dustBefore = dust();
    // The loop throws her back by 10 at x 5, so a negative x marks the frame after the jump.
    ASSERT_TRUE(stepUntil([] { return cat().position().x < 0; }));
    EXPECT_LT(glm::distance(onScreen(), before), 0.1);
    EXPECT_LT(glm::distance(dust(), dustBefore), 0.1);
}

} // namespace
