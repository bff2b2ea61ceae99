/*
 * Draws small scenes into a picture off screen and compares pixels, draw calls and errors. show()
 * loads a scene and shoots it; after a change to a component a test must call shoot() again, since
 * the picture and the photographer's list keep the last frame. The streaming tests render that
 * same list on a renderer of their own, frame after frame until the scene is shown, and compare
 * the result with the photographer's picture. Several tests put shaders or a list of draw kinds of
 * their own in the assets.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "host/draw_kind.h"
#include "host/gl_renderer.h"
#include "support/engine_test.h"
#include "support/photographer.h"

#include <thread>

using namespace engine;
using testing::Not;

namespace {

/// The screen is 200 pixels square and shows the world from -2 to 2, so a unit is 50 pixels.
class Drawing : public EngineTest {
protected:
    Drawing() { device().screenSize = {200, 200}; }

    void show(const std::string& objects) {
        // The background is blue, so a pixel of (0, 0, 255) is one where nothing was painted.
        loadScene("objects:\n  - {name: camera, Camera: {orthographicSize: 2, clearColor: '#0000ff'}}" + objects);
        shoot();
    }
    void shoot() { picture = photographer.shoot(*running); }
    // The point (-1, 1) is pixel (50, 150) with the camera at the origin: y runs upwards in the
    // picture too.
    Texture::Texel at(float x, float y) const {
        const glm::ivec2 pixel = Camera::main()->worldToScreen({x, y});
        return picture.at(pixel.x, pixel.y);
    }

    Photographer photographer;
    host::Picture picture;
};

TEST_F(Drawing, PaintsFarToNearThenInOrderOfMakingAndBlends) {
    show(R"(
  - {at: [-1, 1, 0], SpriteRenderer: {sprite: world/square, color: '#ff0000'}}
  - {at: [-1, 1, 60], SpriteRenderer: {sprite: world/square, color: '#00ff00'}}
  - {at: [1, 1], SpriteRenderer: {sprite: world/square, color: '#ff0000'}}
  - {at: [1, 1], SpriteRenderer: {sprite: world/square, color: '#00ff00'}}
  - {at: [1, 1, -1], SpriteRenderer: {sprite: world/square, enabled: false}}
  - {at: [-1, -1], SpriteRenderer: {sprite: world/square, color: '#ff000080'}}
  - {at: [1, -1], SpriteRenderer: {sprite: world/square, color: '#ff000080', additive: true}})");
    // Depth goes before the order of making: the green square was made later but lies at 60.
    EXPECT_THAT(at(-1, 1), IsColor(255, 0, 0));
    EXPECT_THAT(at(1, 1), IsColor(0, 255, 0));
    // Alpha 0x80 is 128 of 255, so red gives 128 and the blue behind keeps 127. The additive
    // square below leaves the blue whole.
    EXPECT_THAT(at(-1, -1), IsColor(128, 0, 127));
    EXPECT_THAT(at(1, -1), IsColor(128, 0, 255));
}

TEST_F(Drawing, SpritesOfOnePageShareADrawCallAndThoseOutOfViewCostNothing) {
    show(R"(
  - {SpriteRenderer: {sprite: world/fish}}
  - {SpriteRenderer: {sprite: world/star, additive: true}}
  - {at: [30, 0], SpriteRenderer: {sprite: chapter1/moon}}
  - {SpriteRenderer: {sprite: world/fish, flipX: true}})");
    // The moon at x 30 is far outside the view, which ends at 2, and the additive star doesn't
    // break up the batch.
    EXPECT_EQ(photographer.offscreen.renderer().drawCalls(), 1);
}

TEST_F(Drawing, ATurnedCameraShowsThingsWhereItSaysTheyAre) {
    show("\n  - {at: [12.4, 5], scale: 0.3, SpriteRenderer: {sprite: world/square}}");
    // The square is 2.4 units from the camera, beyond the 2 shown to each side, and is seen only
    // because the turn puts it in a corner: 2.4 * 50 = 120 pixels at 45 degrees is 85 right and 85
    // down, pixel (185, 15).
    object("camera").setLocal({{10, 5, 0}, 45});
    shoot();
    EXPECT_THAT(picture.at(185, 15), IsColor(255, 255, 255));
    EXPECT_THAT(at(12.4f, 5), IsColor(255, 255, 255));
    EXPECT_LT(glm::distance(Camera::main()->screenToWorld({185, 15}), Vec2(12.4f, 5)), 0.02f);
}

TEST_F(Drawing, RepeatsLeaveNoSeamAndEndWithTheirArea) {
    show("\n  - {at: [-48.363, 0.017], scale: [99.9, 2.7], "
         "SpriteRenderer: {sprite: world/square, mode: repeat, color: '#ffffff80'}}");
    // The right edge is at -48.363 + 99.9 / 2 = 1.587, or pixel 179.35, so column 179 is only
    // partly covered and left out. At half alpha a gap between tiles would show bluer and an
    // overlap whiter.
    for (int x = 0; x < 179; ++x)
        for (int y = 35; y < 167; ++y) ASSERT_THAT(picture.at(x, y), IsColor(128, 128, 255)) << x << ", " << y;
    EXPECT_THAT(picture.at(180, 100), IsColor(0, 0, 255));
    // The view is 4 units wide, so it touches at most 5 columns and 3 rows of the hundred or so
    // repeats, with four vertices to each.
    EXPECT_LE(photographer.list.world.vertices().size(), 5u * 3 * 4);
}

TEST_F(Drawing, TexturesInMemoryStandUprightHaveNoFringeAndAreClippedAndUpdated) {
    Texture texture = Texture::inMemory({1, 2});
    // The first texel is the upper one; the second is still 0.
    texture.edit()[0] = 255;
    DrawList list{.clearColor = {1, 0, 0, 1}};
    list.screen.setScissor(Rect{0, 0, 50, 100});
    list.screen.addRect({&texture}, {0, 0, 100, 100}, {0, 0, 1, 1}, tintOf(kWhite));

    picture = photographer.offscreen.render(list, {100, 100});
    EXPECT_THAT(picture.at(10, 90), IsColor(255, 255, 255));
    // The texel centres are at 75 and 25, so the pixel's centre at 50.5 is 0.51 of the way up:
    // 0.51 * 255 = 130. Red stays at 255 because the texture is white and varies only in alpha.
    EXPECT_THAT(picture.at(10, 50), IsColor(255, 130, 130));
    EXPECT_THAT(picture.at(60, 90), IsColor(255, 0, 0));

    // The list is the same as before, so the renderer has to notice the edit by itself.
    texture.edit()[1] = 64;
    EXPECT_THAT(photographer.offscreen.render(list, {100, 100}).at(10, 10), IsColor(255, 64, 64));
}

TEST_F(Drawing, APageOutlastsOneSceneThatDoesNotUseIt) {
    show("\n  - {SpriteRenderer: {sprite: chapter1/moon}}");
    show("");
    // The page survives the first scene without it and is dropped in the second, so a scene that
    // comes straight back finds it loaded.
    EXPECT_EQ(photographer.offscreen.renderer().loadedTextures(), 1u);
    show("");
    EXPECT_EQ(photographer.offscreen.renderer().loadedTextures(), 0u);
}

TEST_F(Drawing, AStreamedSceneStaysDarkUntilItsLargePageIsWhollyIn) {
    show("\n  - {scale: [3, 3], SpriteRenderer: {sprite: chapter1/moon}}");
    host::Offscreen streamed(host::Renderer::Loading::Streamed);
    // The game's first scene is shown as soon as it can be, and only later ones are paced.
    streamed.render(DrawList{.scene = photographer.list.scene - 1}, device().screenSize);
    ASSERT_TRUE(streamed.renderer().sceneShown());
    const auto frame = [&] { return streamed.render(photographer.list, device().screenSize); };
    host::Picture seen = frame();
    EXPECT_THAT(seen.at(100, 100), IsColor(0, 0, 0));

    // The cap turns a scene that never appears into a failure instead of a hang; the sleep leaves
    // time for loading between frames.
    constexpr int kEnoughFrames = 2000;
    int frames = 1;
    for (; !streamed.renderer().sceneShown() && frames < kEnoughFrames; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        seen = frame();
    }
    EXPECT_LT(frames, kEnoughFrames);
    EXPECT_TRUE(alike(seen, picture));
}

// The software driver takes so long over the first draws of these shaders that their rehearsal in the dark is cut
// short, and taken up again over later frames.
TEST_F(Drawing, AStreamedSceneWithNewShadersIsShownWhenTheyHaveAllRehearsed) {
    host::Offscreen streamed(host::Renderer::Loading::Streamed);
    host::Picture seen;
    constexpr int kEnoughFrames = 2000;
    const auto framesToShow = [&] {
        int frames = 0;
        // Renders before asking, because sceneShown() may still hold the answer for the scene
        // before.
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            seen = streamed.render(photographer.list, device().screenSize);
        } while (++frames < kEnoughFrames && !streamed.renderer().sceneShown());
        return frames;
    };
    // A plain scene comes first, so that the one with the new shaders is not the first and is
    // paced.
    show("\n  - {SpriteRenderer: {sprite: world/square}}");
    ASSERT_LT(framesToShow(), kEnoughFrames);

    show(R"(
  - {at: [-1, 0], scale: [1, 2], SpriteRenderer: {sprite: world/square, material: water}}
  - {at: [1, 0], scale: [1, 2], SpriteRenderer: {sprite: world/square, material: dissolve}})");
    EXPECT_LT(framesToShow(), kEnoughFrames);
    EXPECT_TRUE(alike(seen, picture));
}

// Each kind is logged as it would be listed, so that the list can be made whole from what the game draws.
TEST_F(Drawing, AKindOfDrawThatTheListLacksIsToldOnceAndNotAtAllOnceListed) {
    const auto kindsTold = [&] {
        std::vector<std::string> told;
        const log::Listener listener([&](log::Level, const std::string& message) {
            // The second search starts at the match, so an earlier colon in the message does no
            // harm, and + 2 skips the colon and the space.
            if (const std::size_t at = message.find("lacks a kind of draw: "); at != std::string::npos)
                told.push_back(message.substr(message.find(": ", at) + 2));
        });
        // A new renderer for each call has told nothing yet, and two frames show that it tells a
        // kind only once.
        host::Offscreen offscreen;
        for (int frame = 0; frame < 2; ++frame) offscreen.render(photographer.list, device().screenSize);
        return told;
    };
    show(R"(
  - {at: [-1, 0], SpriteRenderer: {sprite: world/square}}
  - {at: [1, 0], SpriteRenderer: {sprite: world/square, material: water}})");
    assets().provide(host::DrawKind::kList, "");
    const std::vector<std::string> told = kindsTold();
    EXPECT_THAT(told, testing::UnorderedElementsAre(testing::StartsWith("draw sprite "), "draw water blended screen"));

    std::string list;
    for (const std::string& line : told) list += line + "\n";
    assets().provide(host::DrawKind::kList, list);
    EXPECT_THAT(kindsTold(), testing::IsEmpty());
}

// The warm-up draws each listed kind on a context and a thread of its own, while a paced scene waits in the dark.
TEST_F(Drawing, TheWarmUpDrawsEveryListedKindAndAStreamedSceneIsShownWhenItHasDone) {
    // Last, so that it is only met once all the others have been drawn.
    assets().provide(host::DrawKind::kList, assets().text(host::DrawKind::kList) + "draw missing opaque screen\n");
    show("\n  - {SpriteRenderer: {sprite: world/square, material: water}}");
    host::Offscreen streamed(host::Renderer::Loading::Streamed);
    streamed.render(DrawList{.scene = photographer.list.scene - 1}, device().screenSize);
    constexpr int kEnoughFrames = 2000;
    host::Picture seen;
    int frames = 0;
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        seen = streamed.render(photographer.list, device().screenSize);
    } while (++frames < kEnoughFrames && !streamed.renderer().sceneShown());
    EXPECT_LT(frames, kEnoughFrames);
    // A kind that can't be drawn is reported but doesn't keep the scene dark.
    EXPECT_TRUE(alike(seen, picture));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("shaders/missing.frag")));
}

TEST_F(Drawing, EachPoolShowsItsOwnFillUnderABrightLine) {
    show(R"(
  - {name: low, at: [-1, 0], scale: [1, 4], SpriteRenderer: {sprite: world/square, material: water}}
  - {at: [1, 0], scale: [1, 4], SpriteRenderer: {sprite: world/square, material: water}})");
    // Fills a quarter of 4 units from the bottom at -2, so the surface is at y -1, pixel 50. Only
    // this sprite's material changes; the other pool keeps its own fill.
    component<SpriteRenderer>("low").material().setFloat("_FillUvHeight", 0.25f);
    shoot();
    EXPECT_THAT(at(-1, -0.95f), IsColor(0, 0, 255));
    EXPECT_THAT(at(-1, -1.2f), Not(IsColor(0, 0, 255)));
    EXPECT_THAT(at(1, 1.8f), Not(IsColor(0, 0, 255)));
    int brightest = 0;
    for (int y = 42; y < 52; ++y) brightest = std::max<int>(brightest, picture.at(50, y).r);
    EXPECT_GT(brightest, 150);
}

TEST_F(Drawing, ADissolveGoesFromWholeToNothing) {
    show("\n  - {name: card, scale: 4, SpriteRenderer: {sprite: world/square, material: dissolve}}");
    const auto shareShowing = [&](float amount, auto color) {
        component<SpriteRenderer>("card").material().setFloat("_DissolveAmount", amount);
        shoot();
        // The card covers the whole view, so a share of 1 means all 200 x 200 pixels.
        return static_cast<double>(std::ranges::count_if(picture.pixels, testing::Matches(color))) / (200 * 200);
    };
    EXPECT_EQ(shareShowing(0, IsColor(255, 255, 255)), 1);
    // The exact share is left open: anything from 0.15 to 0.85 passes.
    EXPECT_NEAR(shareShowing(0.55f, IsColor(0, 0, 255)), 0.5, 0.35);
    EXPECT_EQ(shareShowing(1, IsColor(0, 0, 255)), 1);
}

TEST_F(Drawing, AMaterialAtHalfResolutionPaintsNearlyThePictureOfAWholeOneInItsPlace) {
    // A wave, as in the shipped materials: the software driver has a fast way for shaders that only scale what they
    // are given, and that way loses a channel where it paints into a cleared image.
    assets().provide("shaders/gradient.frag",
                     "void main() {\n  result = vec4(local * local, 0.5 + 0.5 * sin(local.x * 6.0), 1) * tint;\n}");
    const auto paint = [&](const std::string& resolution) {
        show(R"(
  - {at: [0, 0, 1], scale: 4, SpriteRenderer: {sprite: world/square, color: '#ff0000'}}
  - {scale: 2, SpriteRenderer: {sprite: world/square, color: '#ffffff80', material: {shader: gradient, resolution: )" +
             resolution + "}}}");
        // A copy, since the next call overwrites the member.
        return picture;
    };
    const host::Picture whole = paint("1");
    const host::Picture half = paint("0.5");
    // In the middle local is near 0.5, so the wave is about (0.25, 0.25, 0.57). At half alpha over
    // red that gives 0.125 + 0.5 = 0.625 for the red channel, which is 159.
    EXPECT_THAT(half.at(100, 100), IsColor(159, 32, 73));

    // Only along the square's edge may the stretched picture blur.
    constexpr int kEdges[] = {50, 150};
    const auto nearEdge = [&](int pixel) {
        return std::ranges::any_of(kEdges, [&](int edge) { return std::abs(pixel - edge) <= 2; });
    };
    int differs = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (!nearEdge(x) && !nearEdge(y) &&
                !testing::Value(half.at(x, y), IsColor(whole.at(x, y).r, whole.at(x, y).g, whole.at(x, y).b)))
                ++differs;
    EXPECT_EQ(differs, 0);

    paint("2");
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("the resolution must be above 0 and at most 1")));
}

TEST_F(Drawing, ASolidVeilOverTheViewHidesAllBehindItYetThePassesStillReadTheSky) {
    // Shows the sky from a copy of half the screen's size, at half its brightness, so that it can't pass for the sky.
    assets().provide("shaders/through.frag",
                     "uniform sampler2D _Grab;\nvoid main() {\n"
                     "  result = vec4(texture(_Grab, gl_FragCoord.xy / _ScreenSize).rgb * 0.5, 1);\n}");
    std::optional<Texture> copy;
    CommandBuffer grab;
    const Texture::Size half = device().screenSize / 2.f;
    // The texture lives in copy, and the pass and the global both point to it, so copy has to
    // outlast every shot.
    grab.passes = {{.target = Texture::renderTargetIn(copy, half)}};
    grab.globalTextures = {{"_Grab", grab.passes[0].target}};
    const auto paint = [&](const std::string& veil, float dissolved) {
        show(R"(
  - {at: [0, 0, 60], scale: 4, SpriteRenderer: {sprite: world/square, color: '#ff0000'}}
  - {at: [1, 1, 60], SpriteRenderer: {sprite: world/square, color: '#00ff00'}}
  - {at: [-1, -1, 5], SpriteRenderer: {sprite: world/square}}
  - {name: veil, )" +
             veil + ", SpriteRenderer: {sprite: world/square, material: {shader: through, solid: true}}}");
        // Each show() loads a new camera, so the buffer is added again and the scene shot a second
        // time; the first shot was made without the grab.
        Camera::main()->addCommandBuffer(&grab);
        component<SpriteRenderer>("veil").material().setFloat("_DissolveAmount", dissolved);
        shoot();
        return photographer.list.skyHidden;
    };

    struct Case {
        const char* veil;
        float dissolved;
        bool hides;
    };
    // The view is 4 units square. A veil of 3.9 leaves a border, one moved up by 0.1 leaves a
    // strip at the bottom, and one half dissolved has holes.
    for (const auto& [veil, dissolved, hides] :
         {Case{"scale: 4", 0, true}, Case{"scale: 4", 0.5f, false}, Case{"scale: 3.9", 0, false},
          Case{"at: [0, 0.1], scale: 4", 0, false}}) {
        SCOPED_TRACE(veil);
        EXPECT_EQ(paint(veil, dissolved), hides);
        // Either way the sky reaches the veil, the right way up, and the white square behind the veil never shows.
        EXPECT_THAT(at(-1, 1), IsColor(128, 0, 0));
        EXPECT_THAT(at(1, 1), IsColor(0, 128, 0));
        EXPECT_THAT(at(-1, -1), IsColor(128, 0, 0));
        // Where it is hidden, it isn't painted either.
        EXPECT_EQ(photographer.list.world.vertices().size(), hides ? 4 : 8);
    }
}

TEST_F(Drawing, EveryShippedMaterialCompilesAndABrokenShaderIsReportedOnce) {
    for (const std::string& name : assets().list("materials", ".yaml"))
        show("\n  - {SpriteRenderer: {sprite: world/square, material: " + name + "}}");
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    assets().provide("shaders/broken.frag", "void main() {\n  nonsense;\n}");
    show("\n  - {SpriteRenderer: {sprite: world/square, material: {shader: broken}}}");
    // show() has already drawn the shader once, so this second frame proves that the error isn't
    // repeated.
    shoot();
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("shaders/broken.frag: 0:2")));
}

} // namespace
