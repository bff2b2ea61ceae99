/*
 * Checks the water held in tilemap cells: how deep a point lies, how the water settles and where
 * it is drawn. The fixture loads a walled basin three cells wide and two high, with four full
 * cells, and the tests reach its manager through the static instance, which exists once that scene
 * is loaded. Fill values are set directly where a test needs a partly filled cell.
 */
#include "engine/graphics/camera.h"
#include "support/game_test.h"
#include "support/photographer.h"
#include "world/water/water_manager.h"

using namespace engine;
using testing::Not;

namespace {

/// The water's grid reaches from (-2, 0) to (1, 2).
class TileWater : public GameTest {
protected:
    TileWater() {
        loadScene(R"(
origin: [-3, -1]
map: |
  #~~.#
  #.~~#
  #####
legend: {'#': {tiles: ground}, '~': {tiles: wet}}
objects:
  - {name: camera, at: [0.3, 0.6], Camera: {}}
  - {name: ground, Tilemap: {}}
  - {name: wet, Tilemap: {}}
  - {name: sheet, SpriteRenderer: {sprite: world/square}}
  - WaterManager: {tilemap: ground, waterMap: wet, waterMaterial: tile-water, sheet: sheet})");
    }

    static WaterManager& water() { return *WaterManager::_instance; }
};

TEST_F(TileWater, DepthCountsTheCellAboveAndIgnoresPuddles) {
    EXPECT_FLOAT_EQ(water().IsInWater({0.5f, 0.75f}), 0.25f);
    // Water stands 1.25 above this point, up to y 2, yet the reading is 1.
    EXPECT_FLOAT_EQ(water().IsInWater({-0.5f, 0.75f}), 1);
    for (const Vec2 dry : {Vec2(-1.5f, 0.5f), Vec2(-2.5f, 0.5f), Vec2(40, 0.5f)}) EXPECT_EQ(water().IsInWater(dry), 0);
    // A fill of 0.15 is shallow enough to count as no water, even at the cell's floor.
    water().TryGetWaterBlock(0, 0, false)->setFillValue(0.15f);
    EXPECT_EQ(water().IsInWater({0.5f, 0}), 0);
}

TEST_F(TileWater, FlowFindsItsLevelAndLosesNothing) {
    // Four units of water fill the three lower cells and leave one unit for the three above, 1/3
    // each.
    for (int i = 0; i < 600; ++i) water().flow();
    for (int x = -2; x < 1; ++x) {
        EXPECT_NEAR(water().TryGetWaterBlock(x, 0, true)->fillValue(), 1, 0.01f);
        EXPECT_NEAR(water().TryGetWaterBlock(x, 1, true)->fillValue(), 1.f / 3, 0.01f);
    }
}

TEST_F(TileWater, TheMaterialDrawsEachCellWhereItLies) {
    water().TryGetWaterBlock(0, 0, false)->setFillValue(0.5f);
    step();
    const host::Picture picture = Photographer().shoot(*running);
    const auto at = [&](float x, float y) {
        const glm::ivec2 pixel = Camera::main()->worldToScreen({x, y});
        return picture.at(pixel.x, pixel.y);
    };
    // Each point lies 0.05 from an edge of the water, so a cell drawn slightly out of place fails.
    for (const Vec2 wet : {Vec2(0.95f, 0.45f), Vec2(-1.95f, 1.05f)})
        EXPECT_THAT(at(wet.x, wet.y), Not(IsColor(0, 0, 0)));
    for (const Vec2 dry : {Vec2(0.5f, 0.55f), Vec2(1.05f, 0.2f), Vec2(-1.05f, 0.95f)})
        EXPECT_THAT(at(dry.x, dry.y), IsColor(0, 0, 0));
}

} // namespace
