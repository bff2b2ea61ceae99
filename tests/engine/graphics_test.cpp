/*
 * Checks what is put into the draw lists: how sprites are cut, joined into draw calls and trimmed
 * to the view, how the camera is fitted to the screen, and how particles are born, move and die.
 * Some tests load a scene and draw the running game into a list, while others call drawSprite or
 * fill a mesh directly. In both cases the quads are read back from the vertices, four to a quad,
 * and their places and areas are compared with values worked out by hand.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/engine_test.h"

#include <set>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Graphics : public EngineTest {
protected:
    // The camera is at the origin and the emitter at (1, 1), so the expected places in the tests
    // are offset by that much. Later fields follow the sprite in the same braces.
    ParticleSystem& emitter(const std::string& fields) {
        loadScene("objects:\n  - {name: camera, Camera: {}}\n"
                  "  - {name: emitter, at: [1, 1], ParticleSystem: {sprite: world/square, " +
                  fields + "}}");
        return component<ParticleSystem>("emitter");
    }

    /// The centre of each quad that is drawn.
    std::vector<Vec2> drawn() {
        DrawList list;
        running->draw(list);
        std::vector<Vec2> centres;
        const auto& vertices = list.world.vertices();
        // The first and third of a quad's four corners lie opposite each other, so their mean is
        // the centre even when the quad is turned.
        for (std::size_t i = 0; i < vertices.size(); i += 4)
            centres.push_back((vertices[i].position + vertices[i + 2].position) / 2.f);
        return centres;
    }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    // The tolerance leaves room for the small error of moving in steps.
    return glm::distance(arg, Vec2(x, y)) < 0.03f;
}

TEST_F(Graphics, FaultsInTheDataNameTheirLine) {
    for (const auto& [part, cause] : {std::pair{"SpriteRenderer: {sprite: world/nothing}", "no sprite 'world/nothing'"},
                                      {"SpriteRenderer: {sprite: nowhere/fish}", "no sprite 'nowhere/fish'"},
                                      {"SpriteRenderer: {material: {shader: none}}", "shaders/none.frag"},
                                      {"ParticleSystem: {duration: 0, burst: 1}", "duration"},
                                      {"PixelPerfectCamera: {}", "needs a Camera"}}) {
        loadScene(fmt::format("objects:\n  - {{{}}}", part));
        EXPECT_THAT(takeErrors(), testing::Contains(testing::AllOf(HasSubstr(".yaml:2"), HasSubstr(cause))));
    }
}

TEST_F(Graphics, SpritesShareADrawCallUnlessSomethingLiesBetweenThem) {
    // The sprites are drawn in the order square, panel, square, from far to near. At x -3 the last
    // square touches no panel and can join the first one's call, which makes two. At x 3 it lies
    // over the panel, has to be painted after it and needs a third call.
    for (const auto& [nearestX, calls] : {std::pair{-3, 2u}, {3, 3u}}) {
        loadScene(fmt::format("objects:\n  - {{Camera: {{}}}}\n"
                              "  - {{at: [-3, 0, 3], SpriteRenderer: {{sprite: world/square}}}}\n"
                              "  - {{at: [3, 0, 2], SpriteRenderer: {{sprite: ui/shapes/panel}}}}\n"
                              "  - {{at: [{}, 0, 1], SpriteRenderer: {{sprite: world/square}}}}",
                              nearestX));
        DrawList list;
        running->draw(list);
        EXPECT_EQ(list.world.batches().size(), calls) << nearestX;
    }
}

TEST_F(Graphics, SlicesKeepTheirBordersUntilThereIsNoRoomForThem) {
    const Sprite panel{
        .bounds = {0, 0, 1, 1}, .quad = {0, 0, 1, 1}, .uv = {0, 0, 1, 1}, .border = {0.25, 0.1, 0.5, 0.1}};
    const auto columns = [&](float width) {
        Mesh mesh;
        drawSprite(mesh, panel, {}, {0, 0, width, 2}, SpriteMode::Sliced);
        // Neighbouring pieces share edges, so the set leaves each edge once and puts them in order
        // from left to right.
        std::set<std::pair<float, float>> placeAndU;
        for (const Vertex& vertex : mesh.vertices()) placeAndU.emplace(vertex.position.x, vertex.uv.x);
        return placeAndU;
    };
    using P = std::pair<float, float>;
    // The borders keep their sizes of 0.25 and 0.5, so the right one begins at 4 - 0.5 = 3.5 and
    // only the middle stretches.
    EXPECT_THAT(columns(4), ElementsAre(P(0, 0), P(0.25, 0.25), P(3.5, 0.5), P(4, 1)));
    // The borders need 0.75 but have half of that. Both shrink by half, to 0.125 and 0.25, and the
    // middle has no width left, which is why two texture places meet at 0.125.
    EXPECT_THAT(columns(0.375), ElementsAre(P(0, 0), P(0.125, 0.25), P(0.125, 0.5), P(0.375, 1)));
}

TEST_F(Graphics, ColumnsLeaveOutWhatIsClearAndPaintWhatIsSolidWithoutBlending) {
    // The middle column is solid in part of its upper half, and the right one is clear above its middle.
    const Sprite sprite{.bounds = {0, 0, 2, 2},
                        .quad = {0, 0, 2, 2},
                        .uv = {0, 0, 1, 1},
                        .columns = {{{0, 0, 0.5, 2}, {0, 0, 0.5, 0}},
                                    {{0.5, 0, 1, 2}, {0.5, 1, 1, 0.5}},
                                    {{1.5, 0, 0.5, 1}, {1.5, 0, 0.5, 0}}}};
    const Material water;
    // Each column holds the part that shows and, inside it, the part that is solid. Shown are 0.5
    // × 2, 1 × 2 and 0.5 × 1, together 3.5 of the full 4, and solid is 1 × 0.5 = 0.5.
    struct Case {
        Brush brush;
        Rect area;
        SpriteMode mode;
        float solidArea;
        float paintedArea;
    };
    // Width 5 holds two and a half pictures. Two give 7 painted and 1 solid; the half adds the
    // left column with 1 and half of the middle one with 1, for 9 in all, and 0.25 solid. A
    // see-through colour or additive paint leaves nothing solid, since what lies below must still
    // show through.
    for (const auto& [brush, area, mode, solidArea, paintedArea] :
         {Case{{.solidApart = true}, {0, 0, 2, 2}, SpriteMode::Stretch, 0.5f, 3.5f},
          {{.solidApart = true}, {0, 0, 5, 2}, SpriteMode::RepeatX, 1.25f, 9},
          {{}, {0, 0, 2, 2}, SpriteMode::Stretch, 0, 3.5f},
          {{.color = {1, 1, 1, 0.5f}, .solidApart = true}, {0, 0, 2, 2}, SpriteMode::Stretch, 0, 3.5f},
          {{.additive = true, .solidApart = true}, {0, 0, 2, 2}, SpriteMode::Stretch, 0, 3.5f},
          // A material may paint where the picture is clear.
          {{.material = &water, .solidApart = true}, {0, 0, 2, 2}, SpriteMode::Stretch, 0, 4}}) {
        Mesh mesh;
        drawSprite(mesh, sprite, {}, area, mode, brush);
        float opaque = 0, all = 0;
        const auto& vertices = mesh.vertices();
        for (const Mesh::Batch& batch : mesh.batches()) {
            // Each quad has six indices but four vertices, so an index position is divided by 6
            // and multiplied by 4 to find the quad's first vertex.
            for (std::size_t i = batch.firstIndex / 6 * 4; i < (batch.firstIndex + batch.indexCount) / 6 * 4; i += 4) {
                const Vec2 size = vertices[i + 2].position - vertices[i].position;
                (batch.paint.opaque ? opaque : all) += size.x * size.y;
                // Each piece shows its own part of the picture, whichever way it is painted.
                const Vec2 shown = vertices[i + 2].uv - vertices[i].uv;
                // The picture is 2 wide, so the remainder after 2 gives the place within a repeat:
                // x 4.5 shows the picture at 0.5 / 2 = 0.25.
                EXPECT_NEAR(std::fmod(vertices[i].position.x, 2.f) / 2, vertices[i].uv.x, 1e-5f);
                // Texture rows count downwards while the world's y goes up, hence the 1 - v here
                // and the minus sign below.
                EXPECT_NEAR(vertices[i].position.y / 2, 1 - vertices[i].uv.y, 1e-5f);
                EXPECT_NEAR(size.y / 2, -shown.y, 1e-5f);
            }
        }
        EXPECT_NEAR(opaque, solidArea, 1e-5f) << solidArea;
        // Counting both kinds together catches a solid part that is missing from the blended
        // pieces or painted by both.
        EXPECT_NEAR(opaque + all, paintedArea, 1e-5f) << "nothing that shows is left out or painted twice";
        // All solid pieces share one batch and all blended ones the other, so parting them costs
        // at most one more draw call.
        EXPECT_LE(mesh.batches().size(), 2u);
    }

    Mesh turned;
    drawSprite(turned, sprite, {{}, 30}, {.solidApart = true});
    EXPECT_EQ(turned.vertices().size(), 4u) << "a turned sprite is painted whole, with no columns to part";
}

TEST_F(Graphics, ASpriteIsPaintedOnlyWhereItShowsAndKeepsItsPictureInPlace) {
    const Sprite sprite{.bounds = {0, 0, 2, 2}, .quad = {0, 0, 2, 2}, .uv = {0, 0, 1, 1}};
    // The view covers x from 9.5 to 25.5 and y from 0.25 to 1.75, so it cuts the sprite on all
    // four sides and, with repeats, begins and ends inside a picture.
    const Rect visible{9.5f, 0.25f, 16, 1.5f};
    struct Case {
        SpriteMode mode;
        Vec2 scale;
        Rect area;
        /// The picture's width in the world.
        float period;
    };
    // Both sprites reach far past the view. The first is one picture stretched to 200 units, the
    // second a row of 1000 pictures, each 2 wide.
    for (const auto& [mode, scale, area, period] :
         {Case{SpriteMode::Stretch, {100, 1}, sprite.bounds, 200}, {SpriteMode::RepeatX, {1, 1}, {0, 0, 2000, 2}, 2}}) {
        Mesh mesh;
        drawSprite(mesh, sprite, {.scale = scale}, area, mode, {}, visible);
        const auto& corners = mesh.vertices();
        float painted = 0;
        for (std::size_t i = 0; i < corners.size(); i += 4) {
            const Vertex &low = corners[i], &high = corners[i + 2];
            EXPECT_TRUE(visible.contains(low.position) && visible.contains(high.position)) << i;
            painted += (high.position.x - low.position.x) * (high.position.y - low.position.y);
            // At the left edge, x 9.5, the repeated picture is at 1.5 / 2 = 0.75 and the stretched
            // one at 9.5 / 200 = 0.0475. Trimming must not move the picture.
            EXPECT_NEAR(low.uv.x, std::fmod(low.position.x, period) / period, 1e-4f) << i;
            // The right side is checked through the width. A piece may end exactly where a picture
            // does, and there the remainder would be 0 although u is 1.
            EXPECT_NEAR(high.uv.x - low.uv.x, (high.position.x - low.position.x) / period, 1e-4f) << i;
            EXPECT_NEAR(low.uv.y, 1 - low.position.y / 2, 1e-4f) << i;
            EXPECT_NEAR(high.uv.y, 1 - high.position.y / 2, 1e-4f) << i;
        }
        EXPECT_NEAR(painted, visible.width * visible.height, 1e-3f) << "all that shows is painted";
    }

    // A software renderer cuts up triangles that reach far past the screen, and then paints every tile that they
    // cross the slow way.
    loadScene("objects:\n  - {at: [3, 2], Camera: {}}\n"
              "  - {at: [0, 20, 1], scale: [1000, 40], SpriteRenderer: {sprite: world/square}}\n"
              "  - {angle: 30, scale: [500, 3], SpriteRenderer: {sprite: world/square}}");
    DrawList list;
    running->draw(list);
    // Both sprites are still one quad each, the turned one too: trimming moves corners and adds no
    // pieces.
    ASSERT_EQ(list.world.vertices().size(), 8u);
    for (const Vertex& corner : list.world.vertices()) {
        const Vec2 offset = glm::abs(corner.position - list.view.centre) / list.view.halfSize;
        EXPECT_LE(std::max(offset.x, offset.y), 2) << "within the view grown by its own size on each side";
    }
}

TEST_F(Graphics, OnlyAPlainOpaqueRectangleOverTheWholeScreenHidesWhatLiesBelowIt) {
    const Rect screen{0, 0, 1280, 720};
    const Texture picture = Texture::inMemory({1, 1});
    const Material water;
    struct Case {
        Paint paint;
        Rect area;
        Color color;
        std::optional<Rect> scissor;
        bool hides;
    };
    // The first area overlaps the screen by 4 above and below and hides the picture under it. The
    // others each fail on one point: 20 pixels short, slightly see-through, a texture or a
    // material that may have clear places, and a scissor, which rules it out even when it is as
    // large as the screen.
    for (const auto& [paint, area, color, scissor, hides] : {Case{{}, {0, -4, 1280, 728}, kWhite, {}, true},
                                                             {{}, {0, 0, 1280, 700}, kWhite, {}, false},
                                                             {{}, screen, {0, 0, 0, 0.99f}, {}, false},
                                                             {{.texture = &picture}, screen, kWhite, {}, false},
                                                             {{.material = &water}, screen, kWhite, {}, false},
                                                             {{}, screen, kWhite, screen, false}}) {
        Mesh mesh;
        mesh.addRect({.texture = &picture}, screen, {0, 0, 1, 1}, tintOf(kWhite));
        // The scissor is set for the tested rectangle alone and lifted before the last one.
        mesh.setScissor(scissor);
        mesh.addRect(paint, area, {0, 0, 1, 1}, tintOf(color));
        mesh.setScissor({});
        mesh.addRect({.texture = &picture}, {10, 10, 20, 20}, {0, 0, 1, 1}, tintOf(kWhite));
        // A result of 1 means that the picture painted first can be left out, and 0 that painting
        // has to begin with it.
        EXPECT_EQ(mesh.firstShown(screen), hides ? 1u : 0u) << area.height << " " << color.a;
    }

    Mesh turned;
    // The square stands on its tip, and its bounding box covers the whole screen. The screen's
    // corner (0, 0) is still outside: 640 / 740 + 360 / 760 is about 1.34, more than 1. Testing
    // just the bounds would hide too much.
    turned.addQuad({}, {Vertex{{-100, 360}, {}, tintOf(kWhite)},
                        {{640, -400}, {}, tintOf(kWhite)},
                        {{1380, 360}, {}, tintOf(kWhite)},
                        {{640, 1120}, {}, tintOf(kWhite)}});
    EXPECT_EQ(turned.firstShown(screen), 0u) << "a turned square doesn't reach the corners";
}

TEST_F(Graphics, TheFittedCameraHasWholePixelsToAUnitAndDoesNotDrift) {
    loadScene("objects:\n  - {name: camera, Camera: {orthographicSize: 3.6}, PixelPerfectCamera: {}}");
    // At size 3.6 the view is 7.2 units high. 768 pixels make 106.7 to a unit, rounded up to 107,
    // which gives the size 384 / 107. The last height divides evenly, so 3.6 must come back
    // exactly; fitting from the previous size of 250 / 70 would give 101 pixels to a unit.
    for (const auto& [height, size] : {std::pair{768.f, 384.f / 107}, {500.f, 250.f / 70}, {720.f, 3.6f}}) {
        device().screenSize.y = height;
        step();
        EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, size);
    }
}

TEST_F(Graphics, ABurstFliesFallsAndTakesItsObjectAway) {
    emitter("looping: false, duration: 0.1, burst: 3, life: 1.5, speed: 2, direction: 0, gravity: -4, "
            "destroyWhenDone: true");
    step(59);
    // One second after the burst each particle has gone 2 to the right and fallen 4 / 2 = 2, from
    // (1, 1) to (3, -1). With one direction and one speed, all three stay together.
    EXPECT_THAT(drawn(), ElementsAre(IsAt(3, -1), IsAt(3, -1), IsAt(3, -1)));
    // This takes the particles past their life of 1.5 seconds. The emitter has to wait for them
    // and not vanish when its duration of 0.1 is over.
    stepSeconds(0.6f);
    EXPECT_FALSE(stage().findAny("emitter"));
}

TEST_F(Graphics, StoppingLetsParticlesLiveOnAndOnlyRealTimeOnesAgeInAPause) {
    ParticleSystem& system = emitter("rate: 30, life: 1, prewarm: true");
    // Prewarming gives the system its steady number at once: 30 a second, each living 1 second.
    // Half a second after the stop the older half has died, and 15 are left.
    EXPECT_NEAR(system.particleCount(), 30, 1);
    system.stop();
    stepSeconds(0.5f);
    EXPECT_NEAR(system.particleCount(), 15, 1);

    engine::clock().setTimeScale(0);
    stepSeconds(1);
    EXPECT_NEAR(system.particleCount(), 15, 1);
    // The switch works on particles that are already alive, and the pause goes on: real time alone
    // uses up their last half second.
    system.realTime = true;
    stepSeconds(1);
    EXPECT_EQ(system.particleCount(), 0u);
}

TEST_F(Graphics, EachParticleGoesWhenItsOwnLifeEnds) {
    ParticleSystem& system = emitter("looping: false, duration: 3, burst: 20, life: [0.2, 2]");
    std::vector<std::size_t> counts;
    for (int tenth = 0; tenth <= 21; ++tenth) {
        // The count is taken before the step, so counts[n] belongs to n tenths of a second: 1 is
        // before the shortest life of 0.2, 15 before the longest of 2, and 21 after it.
        counts.push_back(system.particleCount());
        stepSeconds(0.1f);
    }
    EXPECT_TRUE(std::ranges::is_sorted(counts, std::greater<>()));
    EXPECT_EQ(counts[1], 20u);
    EXPECT_LT(counts[6], 20u);
    EXPECT_GT(counts[15], 0u);
    EXPECT_EQ(counts.back(), 0u);
    // Dying one by one, not all at once when the first or the last one's time comes.
    EXPECT_GT(std::set(counts.begin(), counts.end()).size(), 8u);
}

TEST_F(Graphics, ALoopingEdgeLaysALineFromOneEndToTheOther) {
    // Births come every 0.1 seconds while the edge is swept at 5 units a second, so neighbours are
    // 0.5 apart. A duration of 0.39 has room for the births at 0, 0.1, 0.2 and 0.3, but not for a
    // fifth. The angle of 90 stands the edge upright, from y 0 to 2 around the emitter.
    emitter("looping: false, duration: 0.39, rate: 10, "
            "shape: {kind: edge, radius: 1, radiusSpeed: 5, radiusMode: loop, angle: 90}");
    stepSeconds(0.5f);
    EXPECT_THAT(drawn(), ElementsAre(IsAt(1, 0), IsAt(1, 0.5), IsAt(1, 1), IsAt(1, 1.5)));
}

TEST_F(Graphics, OnlyLocalParticlesFollowTheirObject) {
    for (const auto& [space, x] : {std::pair{"world", 1}, {"local", 3}}) {
        emitter(fmt::format("burst: 1, space: {}", space));
        // Nothing is stepped after the move, so the drawing itself must add the object's new place
        // for local particles.
        object("emitter").move({2, 0});
        EXPECT_THAT(drawn(), ElementsAre(IsAt(x, 1)));
    }
}

TEST_F(Graphics, WeatherIsAsThickWhereverTheCameraGoes) {
    emitter("space: weather, burst: 1000, size: 0.01");
    const auto here = static_cast<double>(drawn().size());
    EXPECT_GT(here, 300);
    // There is no step between the move and the drawing, so the weather has to be around the
    // camera at once and not refill over time. A fifth more or fewer is allowed, as other
    // particles are in view at the new place.
    object("camera").move({-500, 77});
    EXPECT_NEAR(drawn().size(), here, here * 0.2);
}

} // namespace
