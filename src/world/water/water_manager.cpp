/*
 * Simulates water as a grid of cells holding 0 to 1 each, and draws the part in view. `awake` must
 * run first: it sizes the grid from the water tiles and fills the blocks. Each call of `flow` then
 * moves water down and sideways among the blocks that are not at rest, and `lateUpdate` sends the
 * visible fills to the sheet's material. Queries, flow and drawing all reach neighbouring cells
 * through `indexOf`, so walls and the grid's edge look alike to them.
 */
#include "world/water/water_manager.h"

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/math/easing.h"

using engine::Cell;
using engine::Vec2;
using engine::Vec4;

namespace {

constexpr Cell kUp{0, 1};
/// Water spreads sideways only over a cell at least this full.
constexpr float kFillThatCarries = 0.8f;
constexpr float kLevelWithin = 0.0001f;

// Asks at the middle of the unit cell, clear of the borders where rounding could pick a neighbour.
bool hasTileAt(const engine::Tilemap& tiles, Cell cell) {
    return tiles.has(tiles.cellAt(Vec2(cell) + 0.5f));
}

// Each block is clamped on its own, so an amount beyond what one holds or the other has room for
// would change the total. Both blocks are left unstable.
void pour(WaterManager::WaterBlock& from, WaterManager::WaterBlock& to, float amount) {
    from.setFillValue(from.fillValue() - amount);
    to.setFillValue(to.fillValue() + amount);
}

} // namespace

void WaterManager::WaterBlock::setFillValue(float value) {
    fill = engine::clamp01(value);
    stable = false;
}

void WaterManager::describe(engine::Type<WaterManager>& type) {
    type.field("tilemap", &WaterManager::tilemap)
        .field("waterMap", &WaterManager::waterMap)
        .field("vSpeed", &WaterManager::vSpeed)
        .field("hSpeed", &WaterManager::hSpeed)
        .field("waterMaterial", &WaterManager::waterMaterial)
        .field("sheet", &WaterManager::sheet)
        .field("floatingForce", &WaterManager::floatingForce)
        .field("floatingForceObject", &WaterManager::floatingForceObject);
}

void WaterManager::validate() const {
    if (!tilemap || !waterMap || !waterMaterial || !sheet)
        throw std::invalid_argument("WaterManager needs tilemap, waterMap, waterMaterial and sheet");
}

void WaterManager::awake() {
    _instance = this;
    offset = glm::floor(waterMap->rectOf(waterMap->low()).min());
    gridSize = Cell(glm::ceil(waterMap->rectOf(waterMap->high()).min())) - offset;
    for (int x = offset.x; x < offset.x + gridSize.x; ++x) {
        for (int y = offset.y; y < offset.y + gridSize.y; ++y) {
            // Dry cells get an empty slot too, and y runs inside x: `indexOf` computes places from
            // exactly this layout.
            std::optional<WaterBlock>& block = waterblocks.emplace_back();
            if (!hasTileAt(*waterMap, {x, y})) continue;
            block.emplace().position = {x, y};
            block->setFillValue(1);
        }
    }
    waterMap->object().setActive(false);
    sheet->material() = *waterMaterial;
}

void WaterManager::onDisable() {
    // Another manager may have taken the place since, and must keep it.
    if (_instance == this) _instance = nullptr;
}

void WaterManager::Init(const ChapterSetting&) {
    engine::log::error("INIT NOT IMPLEMENTED");
}

float WaterManager::IsInWater(Vec2 position) const {
    const Cell cell = glm::floor(position);
    const float fill = fillAt(cell);
    if (fill <= WATER_EFFECT_THRESHOLD) return 0;
    const float above = fillAt(cell + kUp);
    // With a fill of 0.6, a point at height 3.2 lies 0.6 - 0.2 = 0.4 deep. Water in the cell above
    // adds its own fill, so depth carries on across the border.
    return engine::clamp01(fill - glm::fract(position.y) + (above > WATER_EFFECT_THRESHOLD ? above : 0));
}

float WaterManager::IsInWaterAndTrigger(Vec2, bool, bool& inWater, float) const {
    inWater = false;
    return 0;
}

bool WaterManager::solid(Cell cell) const {
    return hasTileAt(*tilemap, cell);
}

std::optional<std::size_t> WaterManager::indexOf(Cell cell) const {
    const Cell place = cell - offset;
    if (place.x < 0 || place.y < 0 || place.x >= gridSize.x || place.y >= gridSize.y || solid(cell)) return {};
    // In a grid 10 cells high, the place (2, 3) is number 2 * 10 + 3 = 23.
    return place.x * gridSize.y + place.y;
}

float WaterManager::fillAt(Cell cell) const {
    const auto index = indexOf(cell);
    return index && waterblocks[*index] ? waterblocks[*index]->fillValue() : 0;
}

// Takes world cells, unlike `TrySetWaterBlockUnstable`. A new block is made inside its existing
// slot, so pointers to other blocks stay valid while water flows.
WaterManager::WaterBlock* WaterManager::TryGetWaterBlock(int x, int y, bool createNew) {
    const auto index = indexOf({x, y});
    if (!index) return nullptr;
    std::optional<WaterBlock>& block = waterblocks[*index];
    if (!block && createNew) block.emplace().position = {x, y};
    return block ? &*block : nullptr;
}

void WaterManager::TrySetWaterBlockUnstable(Cell position) {
    if (WaterBlock* const block = TryGetWaterBlock(offset.x + position.x, offset.y + position.y, false))
        block->stable = false;
}

// Runs column by column from the bottom up. Water that falls or goes left lands in a cell already
// passed and waits for the next call, while water that goes right can move on in this one.
void WaterManager::flow() {
    for (std::optional<WaterBlock>& block : waterblocks)
        if (block && !block->stable && block->fillValue() > 0) flowFrom(*block);
}

void WaterManager::flowFrom(WaterBlock& block) {
    // Set before anything moves, since each pour clears it again. If it still holds at the end,
    // the block has come to rest and is skipped until something wakes it.
    block.stable = true;
    const Cell cell = block.position;
    WaterBlock* const below = TryGetWaterBlock(cell.x, cell.y - 1, true);
    WaterBlock* const left = TryGetWaterBlock(cell.x - 1, cell.y, true);
    WaterBlock* const right = TryGetWaterBlock(cell.x + 1, cell.y, true);

    // Limited by speed, by what the block holds and by the room below. At a step of 0.02 and a
    // speed of 7, at most 0.14 falls.
    if (below && below->fillValue() < 1)
        pour(block, *below, std::min({engine::clock().step() * vSpeed, block.fillValue(), 1 - below->fillValue()}));
    if (!below || below->fillValue() >= kFillThatCarries) spread(block, left, right);

    if (block.stable) return;
    // The block's fill has changed, so water resting above or beside it may be able to move again.
    for (const Cell towards : {kUp, Cell(-1, 0), Cell(1, 0)}) TrySetWaterBlockUnstable(cell + towards - offset);
}

void WaterManager::spread(WaterBlock& block, WaterBlock* left, WaterBlock* right) const {
    const float fill = block.fillValue();
    // A wall, a higher side and one that is nearly level all count as no drop. Without the margin,
    // ever smaller pours would keep the blocks from settling.
    const auto dropTo = [&](const WaterBlock* side) {
        return side && fill - side->fillValue() > kLevelWithin ? fill - side->fillValue() : 0;
    };
    const float leftDrop = dropTo(left);
    const float rightDrop = dropTo(right);
    const float drop = leftDrop + rightDrop;
    // Drops above 0.5 in total speed the flow up; below that it keeps a steady pace instead of
    // fading out.
    const float rate = engine::clock().step() * hSpeed * std::max(2 * drop, 1.f);

    if (leftDrop > 0 && rightDrop > 0) {
        // The sides share the rate by their drops, but neither goes past the common level. At a
        // step of 0.02 and a speed of 5, a fill of 0.9 between 0 and 0.3 has a rate of 0.3 and a
        // level of 0.4: the left gets 0.18, and the right 0.1 instead of 0.12.
        const float level = (fill + left->fillValue() + right->fillValue()) / 3;
        pour(block, *left, std::min(leftDrop * rate / drop, level - left->fillValue()));
        pour(block, *right, std::min(rightDrop * rate / drop, level - right->fillValue()));
    } else if (drop > 0) {
        // Half the drop makes the two level: 0.8 beside 0.6 gives at most 0.1, and both stand at
        // 0.7.
        pour(block, leftDrop > 0 ? *left : *right, std::min(rate, drop / 2));
    }
}

void WaterManager::lateUpdate() {
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera) return;
    // Taken each frame, since the window may change its shape.
    camSize = camera->halfSize();
    sheet->object().setXy(camera->xy());
    sheet->object().setLocalScale(2.f * camSize);

    const Vec2 corner = camera->xy() - camSize;
    // One cell of margin on each side, which also covers a view that starts inside a cell: 16
    // units from 3.5 reach to 19.5, and the 18 cells run from 2 to 19.
    const Cell first = Cell(glm::floor(corner)) - 1;
    const Cell window = Cell(glm::ceil(2.f * camSize)) + 2;
    std::vector<Vec4> cells;
    // The cells go out row by row from the top, left to right.
    for (int row = window.y - 1; row >= 0; --row) {
        for (int column = 0; column < window.x; ++column) {
            // The second number is how high the cell is drawn: under more water it shows no surface of its own.
            const Cell cell = first + Cell(column, row);
            const float fill = fillAt(cell);
            cells.emplace_back(solid(cell) ? -1 : fill, fill > 0 && fillAt(cell + kUp) > 0 ? 1 : fill, 0, 0);
        }
    }

    engine::Material& material = sheet->material();
    material.setVector("_GridSize", {0.5f / camSize, 0, 0});
    material.setVector("_SizeNOffset", {window, glm::fract(corner)});
    material.setVectors("_WaterData", cells);
}
