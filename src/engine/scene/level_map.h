#pragma once

#include "engine/scene/scene_plan.h"

namespace engine {

/// A scene's picture in characters. The legend gives each character one of three meanings:
///  - `{tiles: ground}` paints the cell into that object's tilemap;
///  - `{place: cat}` moves that object to the cell;
///  - anything else is an object to create there.
/// An object's own `at` counts from the middle of its cell's lower edge. Dots and blanks are empty.
class LevelMap {
public:
    LevelMap(Data picture, Vec2 lowerLeft, float cellUnits);

    Rect area() const { return Rect::between(origin, origin + Vec2(size) * cellSize); }
    /// Goes through the map from left to right, adding the objects that it creates to `created`.
    void carryOut(ScenePlan& scene, std::vector<Template>& created);

private:
    char& at(Cell cell) { return rows[static_cast<std::size_t>(cell.y)][static_cast<std::size_t>(cell.x)]; }
    void paint(Template& tilemap, Cell cell, float margin) const;
    /// Takes the cells that one object covers off the map, and gives how many they are each way.
    Cell claim(Cell from, Template::Span span);
    void put(Template& plan, Cell cell);

    Data source;
    Vec2 origin;
    float cellSize;
    /// From the bottom up.
    std::vector<std::string> rows;
    Cell size{0};
};

} // namespace engine
