/*
 * Checks the pictures that tile maps are drawn as, in two ways. Some tests load a map, draw one
 * renderer into a mesh and compare the corners with those of another map that must look the same.
 * Others call dressPatch() directly with a function that says what each piece is, and examine the
 * stamps it lays. Maps are given in cells, but dressPatch() works in pieces, which are half a unit
 * wide whatever the cells measure.
 */
#include "engine/graphics/tilemap_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TilemapRendererTest : public EngineTest {
protected:
    /// `#` is ground and `%` a false wall. The map lies across the corner where four patches meet.
    void loadMap(const std::vector<std::string>& rows, float cell = 1) {
        // The text goes through fmt, so the braces meant for YAML are doubled. Rows are joined
        // with a backslash and an n, which YAML turns into a line break inside the quoted string.
        loadScene(fmt::format(R"(
origin: [-3, -2]
cell: {}
map: "{}"
legend: {{'#': {{tiles: ground}}, '%': {{tiles: wall}}}}
objects:
  - {{name: ground, Tilemap: {{}}, TilemapRenderer: {{tileSet: chapter1}}}}
  - {{name: wall, Tilemap: {{}}, TilemapRenderer: {{tileSet: chapter1, joins: ground}}}}
)",
                              cell, fmt::join(rows, "\\n")));
    }

    static Mesh meshOf(std::string_view name, const Rect& visible = {-10, -10, 20, 20}) {
        Mesh mesh;
        component<TilemapRenderer>(name).draw(mesh, visible);
        return mesh;
    }

    /// Every corner drawn, as numbers that compare.
    static std::vector<std::array<float, 5>> pictureOf(std::string_view name) {
        // Corners are kept in the order drawn, so two pictures are equal only if the order is too.
        // Of the tint only the alpha is compared.
        const Mesh mesh = meshOf(name);
        std::vector<std::array<float, 5>> picture;
        for (const Vertex& v : mesh.vertices())
            picture.push_back({v.position.x, v.position.y, v.uv.x, v.uv.y, static_cast<float>(v.tint.a)});
        return picture;
    }

    /// The stamps whose sprite has that in its name, for a shape within the first patch.
    static std::vector<Stamp> stamps(const std::string& part, const std::function<bool(Cell)>& solid) {
        const Patch patch = dressPatch({0, 0}, assets().get<TileSet>("chapter1"),
                                       [&](Cell piece) { return solid(piece) ? PieceKind::Own : PieceKind::Air; });
        // Holds copies, because the patch ends with this function.
        std::vector<Stamp> found;
        for (const auto& coat : patch.coats)
            for (const Stamp& stamp : coat)
                if (stamp.sprite->name.find(part) != std::string::npos) found.push_back(stamp);
        return found;
    }
};

TEST_F(TilemapRendererTest, AStepChoosesItsCornersAndTheEndsOfItsCaps) {
    // Two pieces wide and four high, with a ledge two high on its right.
    const auto step = [](Cell p) { return p.x >= 2 && p.x < 8 && p.y >= 2 && p.y < (p.x < 4 ? 6 : 4); };
    const auto placesOf = [&](const std::string& part) {
        std::vector<Vec3> places;
        for (const Stamp& stamp : stamps(part, step))
            places.emplace_back(Vec2(stamp.place.position), stamp.place.scale.x);
        return places;
    };
    // Pieces 2 to 8 lie at 1 to 4 units. The top has an end on both sides, the ledge only on its
    // right, since its left meets the wall at (2, 2) with a join.
    EXPECT_THAT(placesOf("cap-end"), testing::UnorderedElementsAre(Vec3(1, 3, 1), Vec3(2, 3, -1), Vec3(4, 2, -1)));
    EXPECT_THAT(placesOf("cap-join"), testing::ElementsAre(Vec3(2, 2, 1)));
    // The outline has six corners; the one where ledge and wall meet points inwards and isn't
    // counted.
    EXPECT_EQ(placesOf("corner").size(), 5u);
    // Six pieces have air above them, two on the top and four on the ledge; the three ends and the
    // join are added.
    EXPECT_EQ(placesOf("cap-").size(), 6u + 3 + 1);
}

TEST_F(TilemapRendererTest, BricksKeepInsideRaggedGroundAndLeaveNoSlivers) {
    const auto ragged = [](Cell p) { return (p.x * 7 + p.y * 3) % 5 != 0 && (p.x + p.y) % 7 != 0; };
    const std::vector<Stamp> bricks = stamps("brick", ragged);
    // Without enough bricks the loop below would prove nothing.
    ASSERT_GT(bricks.size(), 100u);
    for (const Stamp& brick : bricks) {
        const Rect area = boundsOf(brick.sprite->bounds, brick.place);
        EXPECT_GT(area.width, 0.19f);
        // Samples along the middle of the brick, 0.01 inside its ends, so that a brick ending
        // exactly on a border isn't counted in the next piece.
        for (float x = area.x + 0.01f; x < area.max().x - 0.01f; x += 0.05f)
            ASSERT_TRUE(ragged(Cell(glm::floor(Vec2(x, area.centre().y) / kPieceSize))));
    }
}

TEST_F(TilemapRendererTest, GroundLooksTheSameWhateverItsCellsMeasure) {
    loadMap({".....", ".#...", ".###.", "....."});
    const auto coarse = pictureOf("ground");
    ASSERT_FALSE(coarse.empty());
    // Each cell of the first map becomes two by two cells of half the size. Rows count from the
    // bottom, so the single empty row at the top shifts nothing.
    loadMap({"..........", "..##......", "..##......", "..######..", "..######..", "..........", ".........."}, 0.5f);
    EXPECT_EQ(pictureOf("ground"), coarse);
}

TEST_F(TilemapRendererTest, AChangedTileIsRedrawnWithItsNeighboursInOtherPatches) {
    loadMap({".......", ".#####.", ".##.##.", ".#####.", "......."});
    const auto holed = pictureOf("ground");
    loadMap({".......", ".#####.", ".#####.", ".#####.", "......."});
    // Also draws the map while it is whole, so the change below has to renew patches that were
    // already drawn.
    ASSERT_NE(pictureOf("ground"), holed);
    // The hole is in column 3 and row 2 from the bottom: (-3 + 3, -2 + 2) is cell (0, 0), which
    // touches the corner of the patches.
    component<Tilemap>("ground").set({0, 0}, false);
    EXPECT_EQ(pictureOf("ground"), holed);
}

TEST_F(TilemapRendererTest, AFalseWallLooksLikeUnbrokenGroundAndFadesWithItsColour) {
    loadMap({".....", ".###.", ".###.", ".###.", "....."});
    const auto unbroken = pictureOf("ground");
    loadMap({".....", ".###.", ".%%#.", ".###.", "....."});
    // The wall has only two cells, yet its own mesh gives the whole block, because it paints the
    // joined ground around it too.
    EXPECT_EQ(pictureOf("wall"), unbroken);

    component<TilemapRenderer>("wall").color.a = 0.25f;
    const Mesh faded = meshOf("wall");
    // A quarter of 255 is 63.75, so no corner may be above 64.
    for (const Vertex& vertex : faded.vertices()) ASSERT_LE(vertex.tint.a, 64);
}

TEST_F(TilemapRendererTest, AFalseWallPaintsTheEarthUnderEveryBrickItLays) {
    // A small wall in wide ground, so that the ground it paints ends well inside the ground.
    const auto ground = [](Cell p) { return p.x >= 1 && p.x < 15 && p.y >= 1 && p.y < 15; };
    const auto wall = [](Cell p) { return p.x >= 7 && p.x < 9 && p.y >= 7 && p.y < 9; };
    const Patch patch = dressPatch({0, 0}, assets().get<TileSet>("chapter1"), [&](Cell p) {
        // The wall lies within the ground, so it has to be asked about first.
        return wall(p) ? PieceKind::Own : ground(p) ? PieceKind::Joined : PieceKind::Air;
    });
    const auto covered = [&](Vec2 point) {
        return std::ranges::any_of(patch.coats[Patch::Earth], [&](const Stamp& earth) {
            return boundsOf(earth.sprite->bounds, earth.place).contains(point);
        });
    };
    std::size_t bricks = 0;
    for (const Stamp& brick : patch.coats[Patch::Masonry]) {
        // This coat holds other sprites besides bricks.
        if (brick.sprite->name.find("brick") == std::string::npos) continue;
        ++bricks;
        const Rect area = boundsOf(brick.sprite->bounds, brick.place);
        for (float x = area.x + 0.01f; x < area.max().x - 0.01f; x += 0.05f)
            ASSERT_TRUE(covered({x, area.centre().y})) << "a brick at " << area.x << ", " << area.y;
    }
    EXPECT_GT(bricks, 10u);
}

TEST_F(TilemapRendererTest, OnlyWhatIsInViewIsDrawn) {
    loadMap({"........", ".#....#.", "........"});
    // The two tiles begin at x = -2 and x = 3, in different patches. The view runs from 2 to 6, so
    // only the right one may be drawn.
    const Mesh mesh = meshOf("ground", {2, -3, 4, 4});
    ASSERT_FALSE(mesh.vertices().empty());
    for (const Vertex& vertex : mesh.vertices()) ASSERT_GT(vertex.position.x, 2);
}

} // namespace
} // namespace engine
