/*
 * Collects triangles into runs that share a paint and a scissor, and finds which runs an opaque
 * quad covers. Quads and rectangles go through `addTriangles`, which keeps points, indices and
 * runs in step. `firstShown` later knows a quad by the index pattern that `addQuad` gave it, so
 * the two must go on sharing `kQuadOrder`.
 */
#include "engine/graphics/draw_list.h"

namespace engine {
namespace {

/// The two triangles of a quad, from its first corner.
constexpr std::array<std::uint32_t, 6> kQuadOrder{0, 1, 2, 0, 2, 3};

} // namespace

// Colour is multiplied by alpha. An additive tint gets alpha 0, which in premultiplied blending
// keeps all of what lies below. Adding 0.5 turns the cut to whole numbers into rounding: (1, 0.5,
// 0, 0.5) gives (128, 64, 0, 128).
Tint tintOf(Color color, bool additive) {
    color = glm::clamp(color, 0.f, 1.f);
    return Color(Vec3(color) * color.a, additive ? 0 : color.a) * 255.f + 0.5f;
}

void Mesh::addQuad(const Paint& paint, const std::array<Vertex, 4>& corners) {
    addTriangles(paint, corners, kQuadOrder);
}

void Mesh::addRect(const Paint& paint, const Rect& area, const Rect& uv, Tint tint) {
    const auto corner = [&](float x, float y) {
        // The uv runs upside down: the corner at the area's lowest y takes the uv's highest.
        return Vertex{area.min() + area.size() * Vec2(x, y), uv.min() + uv.size() * Vec2(x, 1 - y), tint, {x, y}};
    };
    addQuad(paint, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void Mesh::addTriangles(const Paint& paint, std::span<const Vertex> corners, std::span<const std::uint32_t> order) {
    // Just the last run may grow, since joining an earlier one would change the painting order.
    if (runs.empty() || runs.back().paint != paint || runs.back().scissor != clip)
        runs.push_back({paint, clip, triangles.size()});
    runs.back().indexCount += order.size();
    // Must come before the points are added, as their old count is the offset: with 4 points held,
    // 0, 1, 2 becomes 4, 5, 6. Neither span may lie in this mesh, whose vectors can move as they
    // grow.
    for (const std::uint32_t index : order) triangles.push_back(static_cast<std::uint32_t>(points.size()) + index);
    points.insert(points.end(), corners.begin(), corners.end());
}

// Searches from the top for a run with an opaque quad over the whole area and returns its index,
// as the runs before it can't be seen there. Where nothing hides the area it returns 0, so drawing
// from the result leaves nothing out.
std::size_t Mesh::firstShown(const Rect& area) const {
    const auto hides = [&](std::size_t first) {
        const std::uint32_t corner = triangles[first];
        if (!std::ranges::equal(std::span(triangles).subspan(first, kQuadOrder.size()), kQuadOrder,
                                [&](std::uint32_t index, std::uint32_t order) { return index == corner + order; }))
            return false;
        const std::span<const Vertex> corners(points.data() + corner, 4);
        Vec2 low = corners[0].position, high = low;
        for (const Vertex& vertex : corners) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        // Upright: each corner lies on two edges of the rectangle around them all.
        const bool upright = std::ranges::all_of(corners, [&](const Vertex& vertex) {
            return (vertex.position.x == low.x || vertex.position.x == high.x) &&
                   (vertex.position.y == low.y || vertex.position.y == high.y);
        });
        const bool opaque =
            std::ranges::all_of(corners, [](const Vertex& vertex) { return vertex.tint.a == UINT8_MAX; });
        return upright && opaque && glm::all(glm::lessThanEqual(low, area.min())) &&
               glm::all(glm::greaterThanEqual(high, area.max()));
    };
    for (std::size_t i = runs.size(); i-- > 0;) {
        const Batch& batch = runs[i];
        // A texture, material or scissor may let what is below show through, even under a full
        // tint.
        if (batch.paint.texture || batch.paint.material || batch.scissor) continue;
        // Quads are looked for in steps of six from the run's start. One that lies out of step is
        // missed, which costs some drawing but loses no picture.
        for (std::size_t first = batch.firstIndex; first + kQuadOrder.size() <= batch.firstIndex + batch.indexCount;
             first += kQuadOrder.size())
            if (hides(first)) return i;
    }
    return 0;
}

void Mesh::clear() {
    points.clear();
    triangles.clear();
    runs.clear();
    clip.reset();
}

Rect View::bounds() const {
    // At a quarter turn this is (0, 1), so half sizes of (6.4, 3.6) give a rectangle 7.2 wide and
    // 12.8 high.
    const Vec2 turn = glm::abs(direction(angle));
    return Rect::around(centre, 2.f * (halfSize.x * turn + halfSize.y * Vec2(turn.y, turn.x)));
}

void DrawList::clear() {
    for (Mesh* mesh : {&backdrop, &world, &screen}) mesh->clear();
    afterSky.clear();
    imageEffects.clear();
    globalTextures.clear();
}

} // namespace engine
