/*
 * Checks the scenery behind the game: layers that trail the camera, backdrops that cross-fade,
 * looping strips, clouds, scrolling images and how the sky is drawn. The fixture registers the
 * world's components so that scenes can name them. Some tests step the game, while others place
 * the camera with lookAt, which updates the layers at once without a step. Results are read from
 * positions or from the vertices that are drawn.
 */
#include "engine/base/device.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "support/engine_test.h"
#include "world/components.h"
#include "world/scenery/cloud_maker.h"
#include "world/scenery/move_by_player.h"
#include "world/scenery/uv_animation.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class SceneryTest : public EngineTest {
protected:
    SceneryTest() { listWorldComponents(engine::registry()); }

    /// As it is drawn.
    static float alphaOf(std::string_view name) {
        // Sprites and particles both come down to vertices, so one way of reading serves both: the
        // alpha of the first vertex, scaled from 0 to 255 down to 0 to 1.
        engine::Mesh mesh;
        component<engine::Renderer>(name).draw(mesh, {-5, -5, 10, 10});
        return mesh.vertices().at(0).tint.a / 255.f;
    }

    static void lookAt(Vec2 point) {
        object("camera").setXy(point);
        for (const auto& layer : engine::stage().findAll<MoveByPlayer>()) layer->updatePosition(point.x, point.y);
    }

    /// Whether opaque sprites hide the clear colour all the way up the view, at that x.
    static bool coveredAt(float x, const engine::Rect& view) {
        std::vector<engine::Rect> covers;
        for (const auto& renderer : engine::stage().findAll<engine::SpriteRenderer>())
            if (renderer->sprite->opaque) covers.push_back(renderer->bounds());
        // Sorted by lower edge, the covers can be climbed in one pass: if one starts above the
        // point reached, so do those after it, and the gap stays. For a view from 0 to 5, covers
        // -1..3 and 2..6 lead from 0 to 3 to 6, which is enough, while -1..3 and 4..6 stop at 3.
        std::ranges::sort(covers, {}, &engine::Rect::y);
        float reached = view.y;
        for (const engine::Rect& cover : covers)
            if (cover.contains({x, reached})) reached = cover.max().y;
        return reached >= view.max().y;
    }
};

TEST_F(SceneryTest, LayersTakeTheirShareOfTheCamerasMovementAndAllOfItsJumps) {
    loadScene(R"(objects:
  - {name: camera, Camera: {orthographicSize: 4.5}}
  - {name: both, at: [1, 1, 90], MoveByPlayer: {rate: 0.5, rateY: 0.25}}
  - {name: one-rate, MoveByPlayer: {rate: 0.5}}
  - {name: custom, at: [7, 7], MoveByPlayer: {rate: 0, initFromCustomPos: true, customPos: [3, 4, 5]}}
  - {name: screen, ScreenRenderTexture: {}})");
    lookAt({2, 16});
    EXPECT_EQ(object("both").position(), Vec3(2, 2, 90));
    EXPECT_EQ(object("one-rate").xy(), Vec2(1, 4));
    EXPECT_EQ(object("custom").position(), Vec3(3, 4, 5));
    EXPECT_EQ(object("screen").xy(), Vec2(2, 16));
    EXPECT_EQ(object("screen").local().scale, Vec2(16, 9));

    // Announces a jump of the camera by -20, from 2 to -18. The layer then goes the whole way,
    // from 2 to -18, where its rate of 0.5 would have taken it just 10.
    component<MoveByPlayer>("both").addToInitialPos(-20, 5);
    lookAt({-18, 16});
    EXPECT_EQ(object("both").xy(), Vec2(-18, 2));
}

TEST_F(SceneryTest, BackdropsCrossFadeAsTheTargetPassesWhicheverSideItStartsOn) {
    loadScene(R"(objects:
  - {name: first, children: [{name: hills, SpriteRenderer: {sprite: world/puff}},
      {name: snow, ParticleSystem: {sprite: world/mote, burst: 1}}]}
  - {name: second, children: [{name: roofs, SpriteRenderer: {sprite: world/puff}},
      {name: dust, ParticleSystem: {sprite: world/mote, burst: 1}}]}
  - {name: walker, at: [30, 0]}
  - at: [10, 0]
    BackgroundSwitcher: {bg1: first, bg2: second, particleSystem1: snow, particleSystem2: dust,
                         swtichPoint: self, switchXRange: 4, target: walker})");
    // The fade is 4 wide around the switch point at 10, so it runs from x 12 down to 8. At 11 the
    // first backdrop has (12 - 11) / 4 = 0.25. Starting at 30 puts the target on the second
    // backdrop's side.
    for (const auto& [x, share] : {std::pair{30.f, 0.f}, {11.f, 0.25f}, {10.f, 0.5f}, {-5.f, 1.f}}) {
        object("walker").setXy({x, 0});
        step();
        for (const char* name : {"hills", "snow"}) EXPECT_NEAR(alphaOf(name), share, 0.01f) << name << " at " << x;
        for (const char* name : {"roofs", "dust"}) EXPECT_NEAR(alphaOf(name), 1 - share, 0.01f) << name << " at " << x;
    }
    object("walker").destroy();
    step(2);
}

TEST_F(SceneryTest, AStripKeepsTheCameraBetweenItsTilesWhicheverMoves) {
    loadScene(R"(objects:
  - {name: camera, Camera: {}}
  - {at: [-3, 0], bgLooper: {moveSpeed: [-6, 0]}, children: [{name: a}, {name: b, at: [10, 0]}]})");
    const float start = object("a").xy().x;
    step(30);
    EXPECT_NEAR(object("a").xy().x, start - 3, 0.01f);
    // At first the camera rests and the tiles drift left at 0.1 a step. Then the camera goes left
    // at 0.5 a step and overtakes them, so the strip has to wrap the other way.
    for (const float cameraStep : {0.f, -0.5f}) {
        for (int frame = 0; frame < 300; ++frame) {
            object("camera").move({cameraStep, 0});
            step();
            // The list form of minmax returns copies. The form with two arguments returns
            // references, which could outlive the values they refer to.
            const auto [left, right] = std::minmax({object("a").xy().x, object("b").xy().x});
            ASSERT_NEAR(right - left, 10, 0.01f);
            ASSERT_NEAR(object("camera").xy().x, left + 5, 5.11f);
        }
    }
}

TEST_F(SceneryTest, CloudsCrossTheSkyAreUsedAgainAndYieldToANewMaker) {
    engine::assets().provide("templates/maker.yaml", R"(
at: [20, 10, 95]
CloudMaker: {cloudPrefab: backdrops/cloud, sprites: world/puff, speedRange: [8, 8], spawnRange: [0.5, 0.5]})");
    loadScene("objects: [{template: maker, name: old}]");
    stepSeconds(1.5f);
    EXPECT_NEAR(object("old").child(0)->xy().x, 20, 0.3f);
    // A cloud that is gone for good must not trouble the maker when it looks for one to use again.
    object("old").child(0)->destroy();
    stepSeconds(30);
    // At one cloud every 0.5 s, 30 seconds call for about 60. Four or five objects suffice,
    // because those that have crossed are used again.
    EXPECT_THAT(object("old").childCount(), testing::AnyOf(4u, 5u));
    for (const auto& cloud : object("old").children()) {
        EXPECT_NEAR(cloud->xy().y, 8.25f, 2.25f);
        EXPECT_EQ(cloud->position().z, 95);
        EXPECT_EQ(cloud->active(), cloud->xy().x >= 12);
    }

    const auto newer = engine::stage().instantiate(engine::assets().get<engine::Template>("maker"));
    step();
    EXPECT_EQ(CloudMaker::_instance, newer->get<CloudMaker>());
    EXPECT_LE(object("old").childCount(), 1u);
}

TEST_F(SceneryTest, ImagesScrollAloneOrShareOneScrollAcrossScenes) {
    const auto shownBy = [](std::string_view name) { return component<engine::ui::RawImage>(name).uvRect; };
    loadScene(R"(objects:
  - {name: own, RawImage: {uvRect: [0.5, 0, 3, 2]}, UVAnimation: {speedX: 1}}
  - {RawImage: {}, UVAnimation: {local: false}}
  - {RawImage: {}, UVAnimation: {local: false}})");
    step(59);
    // 0.5 plus 59 / 60 is 1.48, which wraps to 0.48.
    EXPECT_NEAR(shownBy("own").x, 0.5f, 0.02f) << "it has wrapped once";
    EXPECT_NEAR(shownBy("own").y, 0.25f, 0.01f);
    EXPECT_EQ(shownBy("own").size(), Vec2(3, 2));

    loadScene("objects: [{name: later, RawImage: {}, UVAnimation: {local: false}}]");
    // This is twice the 0.25 that the lone image covered in the same time, as two images drove the
    // shared scroll. The new scene takes it up where the last one left it.
    EXPECT_NEAR(shownBy("later").y, 0.5f, 0.02f);
}

TEST_F(SceneryTest, TheSkyIsNotPaintedWhereALayerHidesItFromSideToSide) {
    loadScene(R"(objects:
  - {name: camera, Camera: {orthographicSize: 4}}
  - {name: sky, z: 100, scale: [20, 1], SpriteRenderer: {sprite: chapter1/sky/grade}}
  - {name: haze, z: 60, scale: [20, 9], SpriteRenderer: {sprite: chapter1/firs/below}})");
    const auto skysLowerLeft = [&] {
        engine::DrawList list;
        running->draw(list);
        return list.backdrop.vertices().front();
    };
    EXPECT_NEAR(skysLowerLeft().position.y, 0, 0.1f);
    const engine::Rect page = component<engine::SpriteRenderer>("sky").sprite->uv;
    // Cutting the sky off at y 0, the middle of the view, must cut its picture at the middle too,
    // or it would be squeezed into the space that is left.
    EXPECT_NEAR(skysLowerLeft().uv.y, page.centre().y, page.height / 50);

    // Shifted aside, the haze no longer spans the view, and at an alpha of 0.9 further down it
    // lets the sky show through. In both cases the sky has to be drawn from the view's bottom at
    // -4.
    object("haze").setXy({5, 0});
    EXPECT_EQ(skysLowerLeft().position.y, -4);
    object("haze").setXy({0, 0});
    component<engine::Renderer>("haze").color.a = 0.9f;
    EXPECT_EQ(skysLowerLeft().position.y, -4);
}

TEST_F(SceneryTest, NoChaptersBackdropShowsAnEdgeOrAGapBetweenItsLayers) {
    engine::device().screenSize = {2100, 900};
    for (const char* chapter : {"chapter1", "chapter2", "chapter3"}) {
        loadScene(fmt::format("objects: [{{name: camera, Camera: {{orthographicSize: 4.5}}}}, "
                              "{{name: backdrop, template: backdrops/{}}}]",
                              chapter));
        for (const Vec2 point : {Vec2(-40, -15), Vec2(0, 1), Vec2(200, 40)}) {
            SCOPED_TRACE(fmt::format("{} from {}, {}", chapter, point.x, point.y));
            lookAt(point);
            const engine::Rect view = engine::Camera::main()->viewRect();
            EXPECT_TRUE(coveredAt(view.x, view) && coveredAt(view.max().x, view));

            // Starts below everything, so the first layer has nothing to meet.
            float hazeEnds = std::numeric_limits<float>::lowest();
            for (const auto& layer : object("backdrop").children()) {
                if (!layer->find("strip")) continue;
                const engine::Rect strip = layer->find("strip")->get<engine::SpriteRenderer>()->bounds();
                EXPECT_TRUE(strip.x < view.x && strip.max().x > view.max().x) << layer->name;
                // The haze below one layer must reach down to the foot of the next layer's strip,
                // or to the bottom of the view if that is higher. With a foot at -2 in view, haze
                // ending at -3 passes and haze ending at -1 leaves a gap.
                EXPECT_LE(hazeEnds, std::max(strip.y, view.y)) << layer->name;
                hazeEnds = layer->find("below")->get<engine::SpriteRenderer>()->bounds().y;
            }
            EXPECT_LE(hazeEnds, view.y);
        }
    }
}

} // namespace
