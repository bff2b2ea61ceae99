/*
 * Compares boxes and circles by the shadows they cast on a few directions: if the shadows are
 * apart on one of them, so are the shapes. gapBetween takes the direction with the widest gap,
 * while sweep works out when the shadows start and stop overlapping as one shape moves. trace
 * treats a ray as a moving box without size, except against a circle, where it solves for the
 * crossing directly.
 */
#include "engine/physics/shape.h"

#include <array>
#include <limits>

namespace engine {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
/// A motion that closes in on a surface by less than this for each unit travelled runs along it.
constexpr float kParallel = 1e-5f;

/// The directions along which two shapes could be apart. Upright faces come first, so that they win a tie.
std::array<Vec2, 4> partingAxes(const Shape& a, const Shape& b) {
    // For an upright b this starts with (0, 1). The callers replace their best axis only with a
    // strictly better one, so the order settles ties.
    if (!a.round && !b.round) return {perpendicular(b.axis), b.axis, perpendicular(a.axis), a.axis};
    const Shape& circle = a.round ? a : b;
    const Shape& rest = a.round ? b : a;
    // The line from the nearest point of the other shape to the circle's centre finds gaps at
    // corners, which the faces miss.
    const Vec2 toCircle = normalized(circle.centre - (rest.round ? rest.centre : rest.nearest(circle.centre)));
    // The line is zero when the centre lies inside the other shape, and an axis of that shape
    // stands in for it. The last entry only fills the array; a repeated axis changes no result.
    return {perpendicular(rest.axis), rest.axis, toCircle == Vec2(0) ? rest.axis : toCircle, rest.axis};
}

// Expects an origin outside the circle; trace deals with the inside first.
std::optional<Gap> traceCircle(Vec2 origin, Vec2 unit, float reach, const Shape& circle) {
    const Vec2 toCentre = circle.centre - origin;
    const float ahead = glm::dot(toCentre, unit);
    const float aside = glm::dot(toCentre, perpendicular(unit));
    if (ahead < 0 || glm::abs(aside) > circle.half.x) return std::nullopt;
    // With radius 5, 10 ahead and 3 aside, half the chord is 4 and the distance 6. Along (1, 0)
    // the normal is then (-4, -3) / 5.
    const float distance = ahead - glm::sqrt(circle.half.x * circle.half.x - aside * aside);
    if (distance > reach) return std::nullopt;
    return Gap{distance, normalized(unit * distance - toCentre)};
}

} // namespace

Extent Shape::along(Vec2 unit) const {
    const float middle = glm::dot(centre, unit);
    const Vec2 facing{glm::dot(axis, unit), glm::dot(perpendicular(axis), unit)};
    // A box with half size (2, 1) and axis (1, 0), seen along (0.6, 0.8), reaches 2 * 0.6 + 1 *
    // 0.8 = 2 to each side of its middle.
    const float radius = round ? half.x : glm::dot(half, glm::abs(facing));
    return {middle - radius, middle + radius};
}

Rect Shape::bounds() const {
    const Extent x = along({1, 0});
    const Extent y = along({0, 1});
    return Rect::between({x.low, y.low}, {x.high, y.high});
}

Vec2 Shape::nearest(Vec2 point) const {
    const Vec2 offset = point - centre;
    if (round) return glm::length(offset) <= half.x ? point : centre + normalized(offset) * half.x;
    const Vec2 local{glm::dot(offset, axis), glm::dot(offset, perpendicular(axis))};
    const Vec2 inside = glm::clamp(local, -half, half);
    // An inside point is returned untouched, not rebuilt from `local`, as rounding would make it
    // differ and overlapPoint compares exactly.
    return inside == local ? point : centre + axis * inside.x + perpendicular(axis) * inside.y;
}

// When the shapes overlap every gap is negative, and the widest is the shallowest: -0.5 across and
// -1.8 up give -0.5 across. Boxes that are apart both ways get the larger gap, so 3 and 4 give 4,
// not 5.
Gap gapBetween(const Shape& shape, const Shape& other) {
    Gap widest{-kFar, {0, 1}};
    for (const Vec2 axis : partingAxes(shape, other)) {
        const Extent mine = shape.along(axis);
        const Extent theirs = other.along(axis);
        if (mine.low - theirs.high > widest.distance) widest = {mine.low - theirs.high, axis};
        if (theirs.low - mine.high > widest.distance) widest = {theirs.low - mine.high, -axis};
    }
    return widest;
}

Extent sharedFront(const Shape& shape, const Shape& other, Vec2 normal) {
    const Extent mine = shape.along(perpendicular(normal));
    const Extent theirs = other.along(perpendicular(normal));
    return {glm::max(mine.low, theirs.low), glm::min(mine.high, theirs.high)};
}

std::optional<Gap> sweep(const Shape& shape, Vec2 unit, float reach, const Shape& other) {
    // Shapes that merely touch have a gap of 0 and go through the full sweep.
    if (const Gap start = gapBetween(shape, other); start.distance < 0) {
        if (glm::dot(unit, start.normal) > -kParallel) return std::nullopt;
        return Gap{0, start.normal};
    }

    // They overlap from when the last axis stops parting them until the first parts them again.
    Gap entry{-kFar, -unit};
    float exit = kFar;
    for (Vec2 axis : partingAxes(shape, other)) {
        // Turned to go with the motion, so that `pace` is never negative.
        if (glm::dot(unit, axis) < 0) axis = -axis;
        const float pace = glm::dot(unit, axis);
        const Extent mine = shape.along(axis);
        const Extent theirs = other.along(axis);
        if (pace < kParallel) {
            // Without motion along this axis, shapes that are apart or just touching on it never
            // meet.
            if (mine.high <= theirs.low || theirs.high <= mine.low) return std::nullopt;
            continue;
        }
        // A gap of 3 at a pace of 0.5 closes after 6 units. The latest such meeting counts, since
        // all axes must overlap.
        if (const float meeting = (theirs.low - mine.high) / pace; meeting > entry.distance) entry = {meeting, -axis};
        exit = glm::min(exit, (theirs.high - mine.low) / pace);
    }
    // Overlap across from 2 to 4 and upwards from 5 to 7 gives an entry of 5 after an exit of 4:
    // they pass each other. A negative entry lies behind the start.
    if (entry.distance < 0 || entry.distance > reach || entry.distance >= exit) return std::nullopt;
    return entry;
}

std::optional<Gap> trace(Vec2 origin, Vec2 unit, float reach, const Shape& other) {
    // Unlike sweep, this ignores which way is out; no surface has been crossed, so the normal just
    // faces back along the ray.
    if (gapBetween(Shape::point(origin), other).distance < 0) return Gap{0, -unit};
    return other.round ? traceCircle(origin, unit, reach, other) : sweep(Shape::point(origin), unit, reach, other);
}

} // namespace engine
