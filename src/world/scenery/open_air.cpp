/*
 * Decides whether weather may show at a point by testing the drawn tiles, then the back walls,
 * then the water. At start it collects the tilemaps and walls of the stage and gives each weather
 * particle system on its object a test that calls isOpen(). The tiles are indexed lazily: a change
 * only marks its map stale, and the next query measures it again.
 */
#include "world/scenery/open_air.h"

#include "core/game_manager.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/tilemap_renderer.h"
#include "engine/scene/stage.h"
#include "engine/scene/tilemap.h"
#include "world/water/water_manager_interface.h"

engine::Rect BackWall::area() const {
    // A mirrored object has a negative scale, so only its magnitude is a size.
    const engine::Vec2 size = glm::abs(object().world().scale);
    return engine::Rect::between(xy() - size / 2.f, xy() + size / 2.f);
}

void OpenAir::start() {
    for (const auto& tiles : engine::stage().findAll<engine::Tilemap>()) {
        // Only the ground that is drawn: a false wall looks as solid as the rest.
        if (!tiles->object().get<engine::TilemapRenderer>()) continue;
        ground.push_back({.tiles = tiles});
        // Captures the index and not a reference, since a later push_back may move the elements of
        // the vector.
        tiles->changed.add(*this, [this, index = ground.size() - 1](engine::Cell) { ground[index].stale = true; });
    }
    // Walls are measured once, here; one that moves later still shuts out its first rectangle.
    for (const auto& wall : engine::stage().findAll<BackWall>()) walls.push_back(wall->area());

    // The test may outlive this component, so it holds a Ref and takes every point as open once
    // that is empty.
    const engine::Ref<OpenAir> self(this);
    for (const auto& weather : object().getAll<engine::ParticleSystem>())
        if (weather->space == engine::ParticleSystem::Space::Weather)
            weather->showsAt = [self](engine::Vec2 point) { return !self || self->isOpen(point); };
}

void OpenAir::measure(Columns& columns) {
    const engine::Tilemap& tiles = *columns.tiles;
    columns.first = tiles.low().x;
    columns.rows.assign(std::max(0, tiles.high().x - tiles.low().x), {});
    // Going up row by row leaves each column's list sorted, which the binary search in underRoof()
    // needs.
    for (int y = tiles.low().y; y < tiles.high().y; ++y)
        for (int x = tiles.low().x; x < tiles.high().x; ++x)
            if (tiles.has({x, y})) columns.rows[x - columns.first].push_back(y);
    columns.stale = false;
}

bool OpenAir::underRoof(Columns& columns, engine::Vec2 point) {
    if (columns.stale) measure(columns);
    const engine::Cell cell = columns.tiles->cellAt(point);
    const int column = cell.x - columns.first;
    if (column < 0 || column >= static_cast<int>(columns.rows.size())) return false;
    const std::vector<int>& rows = columns.rows[column];
    // Finds the first tile at or above the point's own cell: with rows 2, 3 and 8, a point in row
    // 5 gets 8. A point inside a tile finds that tile and so counts as covered.
    const auto roof = std::ranges::lower_bound(rows, cell.y);
    return roof != rows.end() && columns.tiles->rectOf({cell.x, *roof}).y - point.y <= kRoofReach;
}

bool OpenAir::isOpen(engine::Vec2 point) const {
    for (Columns& columns : ground)
        if (columns.tiles && underRoof(columns, point)) return false;
    for (const engine::Rect& wall : walls)
        if (wall.contains(point)) return false;
    const IWaterManager* water = GameManager::WaterManager();
    return !water || water->IsInWater(point) <= 0;
}
