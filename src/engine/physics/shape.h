#pragma once

#include "engine/math/vector.h"

#include <optional>

namespace engine {

/// The stretch of a line that a shape covers.
struct Extent {
    float low;
    float high;
};

/// A box or a circle in the world.
struct Shape {
    Vec2 centre{0};
    /// Half of a box's size; a circle's radius, twice.
    Vec2 half{0};
    /// The unit vector along a box's width.
    Vec2 axis{1, 0};
    bool round = false;

    static Shape of(const Rect& rect) { return {rect.centre(), rect.size() / 2.f}; }
    static Shape point(Vec2 at) { return {at}; }

    Extent along(Vec2 unit) const;
    Rect bounds() const;
    /// The point of the shape that is nearest to `point`.
    Vec2 nearest(Vec2 point) const;
    bool operator==(const Shape&) const = default;
};

/// A distance to a shape, and the normal of that shape's surface there.
struct Gap {
    float distance;
    Vec2 normal;
};

inline Vec2 perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

/// How far `shape` is from `other`; negative when they overlap, and then the normal is the shortest way out.
Gap gapBetween(const Shape& shape, const Shape& other);

/// What the two have in common when seen along `normal`. It is empty (high below low) when they would pass each other.
Extent sharedFront(const Shape& shape, const Shape& other, Vec2 normal);

/// How far `shape` can travel along the unit vector before it meets `other`, if that is within `reach`. One that starts
/// inside meets it at 0, unless it is sliding along or on its way out. Exact for boxes, a little early for circles.
std::optional<Gap> sweep(const Shape& shape, Vec2 unit, float reach, const Shape& other);

/// The same for a ray, which always meets at 0 what it starts in.
std::optional<Gap> trace(Vec2 origin, Vec2 unit, float reach, const Shape& other);

} // namespace engine
