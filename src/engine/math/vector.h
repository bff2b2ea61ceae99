#pragma once

#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
/// Red, green, blue and alpha, each from 0 to 1.
using Color = glm::vec4;
/// Column and row of a grid.
using Cell = glm::ivec2;

inline constexpr Color kWhite{1, 1, 1, 1};

/// An upright rectangle, given by its lower-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
    static Rect around(Vec2 centre, Vec2 size) { return between(centre - size / 2.f, centre + size / 2.f); }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return min() + size() / 2.f; }

    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool overlaps(const Rect& other) const {
        return x < other.max().x && other.x < max().x && y < other.max().y && other.y < max().y;
    }
    bool operator==(const Rect&) const = default;
};

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector normalized(Vector v) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(v);
    return length > kShortest ? v / length : Vector(0);
}

/// The unit vector at an angle, counted anticlockwise from the x axis.
inline Vec2 direction(float degrees) {
    return {glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))};
}

inline Vec2 rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const Vec2 turn = direction(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

/// The unsigned angle between two vectors in degrees; 0 when either has no direction.
inline float angleBetween(Vec2 a, Vec2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    return lengths > 0 ? glm::degrees(glm::acos(glm::clamp(glm::dot(a, b) / lengths, -1.f, 1.f))) : 0;
}

} // namespace engine
