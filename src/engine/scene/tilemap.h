#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {

/// A grid of cells that hold a tile or don't. Cell (0, 0) has its lower-left corner at the object's position.
/// Other components on the object draw it and make it solid.
class Tilemap : public Component {
public:
    static void describe(Type<Tilemap>& type) { type.field("cellSize", &Tilemap::size); }

    bool has(Cell cell) const;
    void set(Cell cell, bool filled);
    void clear();

    float cellSize() const { return size; }
    void setCellSize(float units) { size = units; }
    Cell cellAt(Vec2 point) const { return Cell(glm::floor((point - xy()) / size)); }
    Rect rectOf(Cell cell) const { return Rect::between(xy() + Vec2(cell) * size, xy() + Vec2(cell + 1) * size); }

    /// Every tile lies from `low()` up to, but not including, `high()`.
    Cell low() const { return lowest; }
    Cell high() const { return highest; }

    /// A cell has changed.
    Event<Cell> changed;

private:
    std::size_t indexOf(Cell cell) const;
    void makeRoomFor(Cell cell);

    float size = 1;
    Cell lowest{0};
    Cell highest{0};
    /// The stored grid, which is kept larger than the tiles so that it seldom has to grow.
    Cell corner{0};
    Cell extent{0};
    std::vector<bool> cells;
};

} // namespace engine
