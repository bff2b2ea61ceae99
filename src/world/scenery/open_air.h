#pragma once

#include "engine/scene/component.h"

namespace engine {
class Tilemap;
}

/// Marks a wall that shuts the sky out of a cellar, a hall or a room: the rectangle that its object's scale covers
/// about it is indoors.
class BackWall : public engine::Component {
public:
    static void describe(engine::Type<BackWall>&) {}

    engine::Rect area() const;
};

/// Keeps its weather in the open air: off the ground, out of the water, out from under a roof and off the back walls.
/// A drawn tile not far above a point is a roof, so a level says where it is indoors by its map and its walls.
class OpenAir : public engine::Component {
public:
    /// A roof further above than this, more than the highest view, is out of sight and leaves the air below it open.
    static constexpr float kRoofReach = 9;

    static void describe(engine::Type<OpenAir>&) {}

    /// Weather may show there.
    bool isOpen(engine::Vec2 point) const;

    void start() override;

private:
    /// The tiles of one tilemap, column by column.
    struct Columns {
        engine::Ref<engine::Tilemap> tiles;
        int first = 0;
        /// The rows of each column's tiles, from the bottom up.
        std::vector<std::vector<int>> rows;
        bool stale = true;
    };

    static void measure(Columns& columns);
    static bool underRoof(Columns& columns, engine::Vec2 point);

    mutable std::vector<Columns> ground;
    std::vector<engine::Rect> walls;
};
