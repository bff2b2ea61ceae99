/*
 * Checks the picture effects by rendering scenes and reading single pixels, and the portals by
 * following objects through time. The picture tests share a small scene with one white square on
 * black, so that a pixel just inside or outside its edge tells what an effect did. The portal
 * tests use either a bare scene with spawners or a level whose two edges are joined.
 */
#include "engine/graphics/sprite_renderer.h"
#include "support/game_test.h"
#include "support/photographer.h"
#include "world/effects/image_effects.h"
#include "world/effects/portal.h"

using namespace engine;
using testing::Not;

namespace {

class ImageEffects : public GameTest {
protected:
    /// On black, a white square from (100, 100) to (150, 150) of a screen 200 pixels square.
    void show(const std::string& onCamera, const std::string& more = "") {
        // The camera shows 4 units, twice its size of 2, over 200 pixels, so a unit is 50 pixels.
        // The square covers 0 to 1 from the middle, which gives pixels 100 to 150.
        device().screenSize = {200, 200};
        loadScene(fmt::format(R"(
objects:
  - {{name: camera, Camera: {{orthographicSize: 2}}, PixelPerfectCamera: {{referenceResolution: 200}}, {}}}
  - {{at: [0.5, 0.5, 100], SpriteRenderer: {{sprite: world/square}}}}{})",
                              onCamera, more));
    }
    host::Picture shoot() { return photographer.shoot(*running); }

    Photographer photographer;
};

TEST_F(ImageEffects, BloomSpillsLightAndLeavesThePictureAloneWhenOff) {
    show("");
    const host::Picture plain = shoot();
    show("CustomBloom: {bloomMat: bloom, blurShader: blur, bloomIntensity: 4}");
    const host::Picture glowing = shoot();
    EXPECT_THAT(glowing.at(125, 125), IsColor(255, 255, 255));
    // This pixel lies just past the square's edge, where the light spills over. The next one is 25
    // pixels away and must stay black.
    EXPECT_THAT(glowing.at(150, 125), Not(IsColor(0, 0, 0)));
    EXPECT_THAT(glowing.at(125, 75), IsColor(0, 0, 0));

    component<CustomBloom>("camera").allowBloom = false;
    EXPECT_TRUE(shoot().pixels == plain.pixels);
}

TEST_F(ImageEffects, TheFlatGridGivesThePictureBack) {
    show("DeformationPostRender: {}");
    const host::Picture picture = shoot();
    // The three pixels sit close to one corner, so a picture that is flipped or shifted by a few
    // pixels fails.
    EXPECT_THAT(picture.at(101, 148), IsColor(255, 255, 255));
    EXPECT_THAT(picture.at(98, 148), IsColor(0, 0, 0));
    EXPECT_THAT(picture.at(101, 151), IsColor(0, 0, 0));
}

TEST_F(ImageEffects, APortalShowsTheBlurredSkyButNotThePlayAndCostsNothingWhenOff) {
    // The portal covers the whole view. The added square at depth 5 has its middle at pixel (50,
    // 50) and counts as play, while the one at depth 100 counts as sky.
    show("", R"(
  - {at: [-1, -1, 5], SpriteRenderer: {sprite: world/square}}
  - name: portal
    scale: 4
    SpriteRenderer: {sprite: world/square, material: {shader: portal, parameters: {_Reach: 1.6}}}
    CommandBufferPortal: {m_Material: soften})");
    const host::Picture picture = shoot();
    EXPECT_THAT(picture.at(125, 125), IsColor(255, 255, 255));
    // The blur turns the hard edge of the sky's square into something near middle grey.
    EXPECT_NEAR(picture.at(150, 125).r, 128, 60);
    EXPECT_THAT(picture.at(50, 50), IsColor(0, 0, 0));

    object("portal").setActive(false);
    EXPECT_THAT(shoot().at(50, 50), IsColor(255, 255, 255));
    EXPECT_THAT(photographer.list.afterSky, testing::IsEmpty());
}

class Portal : public GameTest {
protected:
    /// The joined area reaches from 2 to 8.
    void loadLoop() {
        loadLevel(R"(
map: |
  ....C.......
  ############
objects:
  - {template: portal-edge, name: edge, at: [5, 0], scale: [6, 5]})");
    }
};

TEST_F(Portal, SpecksAreReusedAndGoWithTheSpawner) {
    loadScene(R"(
objects:
  - name: portal
    PortalParticleSpawner: {_particlePrefab: portal-speck, _spawnRate: 10, _lifeTime: 0.5, _startSpeed: [2, 2]}
  - {name: idle, PortalParticleSpawner: {_particlePrefab: portal-speck}})");
    stepSeconds(3);
    // Ten specks a second that live for half a second make 5 at a time, although about 30 have
    // been sent out by now.
    EXPECT_NEAR(object("portal").childCount(), 5, 1);
    // A speck gets 2 * 0.5 = 1 unit far in its life, and the rest is slack.
    for (const auto& speck : object("portal").children()) EXPECT_LE(glm::length(speck->xy()), 1.05f);
    EXPECT_GT(glm::length(object("portal").child(0)->xy() - object("portal").child(2)->xy()), 0);
    EXPECT_EQ(object("idle").childCount(), 0u);

    component<PortalParticleSpawner>("portal").setEnabled(false);
    step();
    EXPECT_EQ(object("portal").childCount(), 0u);
}

TEST_F(Portal, TheCatWhoLeavesByOneEdgeComesInByTheOther) {
    loadLoop();
    press(Button::Right);
    ASSERT_TRUE(stepUntil([] { return cat().xy().x > 8; }));
    ASSERT_TRUE(stepUntil([] { return cat().xy().x < 8; }, 0.5f));
    // She comes in at 5 - 2.88 = 2.12, just inside the left edge at 2.
    EXPECT_NEAR(cat().xy().x, 5 - 0.9f * 3.2f, 0.15f);

    component<PortalLooper>("edge").activeLooper = false;
    EXPECT_TRUE(stepUntil([] { return cat().xy().x > 9; }));
}

TEST_F(Portal, ADeadCatIsNotMoved) {
    loadLoop();
    cat().isDead = true;
    // This is beyond the right edge at 8, where a living cat would be carried over.
    cat().object().setXy({9, 1.2f});
    step(3);
    EXPECT_FLOAT_EQ(cat().xy().x, 9);
}

} // namespace
