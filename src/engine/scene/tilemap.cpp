/*
 * Keeps the tiles in one row-by-row array that covers a larger rectangle than the tiles do. A
 * change goes through `set`, which makes room, writes the cell and then raises `changed`, so
 * listeners see the new state.
 */
#include "engine/scene/tilemap.h"

namespace engine {
namespace {

constexpr int kSpareCells = 32;

bool within(Cell cell, Cell low, Cell high) {
    return cell.x >= low.x && cell.y >= low.y && cell.x < high.x && cell.y < high.y;
}

} // namespace

bool Tilemap::has(Cell cell) const {
    return within(cell, lowest, highest) && cells[indexOf(cell)];
}

void Tilemap::set(Cell cell, bool filled) {
    if (has(cell) == filled) return;
    // The index below holds just for cells inside the stored grid. Clearing needs no room, since a
    // filled cell already lies there.
    if (filled) makeRoomFor(cell);
    cells[indexOf(cell)] = filled;
    changed(cell);
}

void Tilemap::clear() {
    for (int y = lowest.y; y < highest.y; ++y)
        for (int x = lowest.x; x < highest.x; ++x) set({x, y}, false);
    lowest = highest = Cell(0);
}

std::size_t Tilemap::indexOf(Cell cell) const {
    // With the corner at (-32, -32) and an extent of 65, cell (0, 0) is at 32 * 65 + 32 = 2112.
    return (cell.y - corner.y) * extent.x + cell.x - corner.x;
}

void Tilemap::makeRoomFor(Cell cell) {
    const bool empty = lowest == highest;
    const Cell newLowest = empty ? cell : glm::min(lowest, cell);
    const Cell newHighest = empty ? cell + 1 : glm::max(highest, cell + 1);
    if (!within(cell, corner, corner + extent)) {
        std::vector<Cell> tiles;
        // The tiles are gathered before `corner` and `extent` change, because `has` finds them
        // through the old layout.
        for (int y = lowest.y; y < highest.y; ++y)
            for (int x = lowest.x; x < highest.x; ++x)
                if (has({x, y})) tiles.emplace_back(x, y);
        corner = newLowest - kSpareCells;
        extent = newHighest + kSpareCells - corner;
        cells.assign(extent.x * extent.y, false);
        for (const Cell tile : tiles) cells[indexOf(tile)] = true;
    }
    lowest = newLowest;
    highest = newHighest;
}

} // namespace engine
