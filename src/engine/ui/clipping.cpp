/*
 * Clips a mesh triangle by triangle. Each triangle is cut by the four edges of every frame in
 * `within`, and what is left is split around the holes and added to the target as new triangles.
 * Cutting a convex polygon along a line leaves it convex, which both the cuts and the final fan
 * rely on.
 */
#include "engine/ui/clipping.h"

namespace engine::ui {
namespace {

/// Convex.
using Polygon = std::vector<Vertex>;

constexpr int kEdges = 4;

/// How far the point lies on the inner side of the frame's left, bottom, right or top edge.
float inset(const Frame& frame, int edge, Vec2 point) {
    // In the frame's own space its edges are upright, however it is turned.
    const Vec2 local = frame.transform.unapply(point);
    // For a rectangle from (0, 0) to (10, 10), the point (3, 4) gives 3, 4, 7 and 6.
    return edge < 2 ? (local - frame.rect.min())[edge] : (frame.rect.max() - local)[edge - 2];
}

/// The part on the edge's inner side, or with a `side` of -1 on its outer side.
Polygon cut(const Polygon& polygon, const Frame& frame, int edge, float side = 1) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromInset = side * inset(frame, edge, from.position);
        const float toInset = side * inset(frame, edge, to.position);
        if (fromInset >= 0) kept.push_back(from);
        // Equal signs mean no crossing. A corner exactly on the edge gives 0 and was kept above,
        // so it isn't added twice, and the division below can't be by 0.
        if (fromInset * toInset >= 0) continue;
        // Insets of 2 and -6 cross at 2 / 8 = 0.25 of the way.
        const float t = fromInset / (fromInset - toInset);
        kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), from.tint,
                        glm::mix(from.local, to.local, t)});
    }
    return kept;
}

// Splits the polygon around the first hole into up to four pieces that don't overlap, and passes
// each on to the remaining holes. For a square of 10 with a hole from 4 to 6 both ways, the pieces
// have areas of 40, 24, 24 and 8, or 96 in all. What remains inside all four edges is the hole,
// and is dropped.
void addAround(Mesh& target, const Paint& paint, Polygon polygon, std::span<const Frame> holes) {
    if (holes.empty()) {
        for (std::size_t i = 2; i < polygon.size(); ++i)
            target.addTriangles(paint, std::array{polygon[0], polygon[i - 1], polygon[i]}, std::array{0u, 1u, 2u});
        return;
    }
    for (int edge = 0; edge < kEdges; ++edge) {
        addAround(target, paint, cut(polygon, holes.front(), edge, -1), holes.subspan(1));
        polygon = cut(polygon, holes.front(), edge);
    }
}

} // namespace

void addClipped(Mesh& target, const Mesh& source, const Clip& clip) {
    for (const Mesh::Batch& batch : source.batches()) addClipped(target, source, batch, clip);
}

void addClipped(Mesh& target, const Mesh& source, const Mesh::Batch& batch, const Clip& clip) {
    const auto corner = [&](std::size_t i) { return source.vertices()[source.indices()[batch.firstIndex + i]]; };
    for (std::size_t i = 0; i < batch.indexCount; i += 3) {
        const std::array triangle{corner(i), corner(i + 1), corner(i + 2)};
        const auto holdsAll = [&](const Frame& frame) {
            return std::ranges::all_of(triangle, [&](const Vertex& vertex) { return frame.contains(vertex.position); });
        };
        // Corners inside a frame mean the whole triangle is inside. Holes allow no such shortcut,
        // since a triangle can cover a hole that contains none of its corners.
        if (clip.holes.empty() && std::ranges::all_of(clip.within, holdsAll)) {
            target.addTriangles(batch.paint, triangle, std::array{0u, 1u, 2u});
            continue;
        }
        Polygon polygon(triangle.begin(), triangle.end());
        for (const Frame& frame : clip.within)
            for (int edge = 0; edge < kEdges; ++edge) polygon = cut(polygon, frame, edge);
        addAround(target, batch.paint, std::move(polygon), clip.holes);
    }
}

} // namespace engine::ui
