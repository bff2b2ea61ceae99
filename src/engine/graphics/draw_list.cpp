#include "engine/graphics/draw_list.h"

namespace engine {

Tint tintOf(Color color, bool additive) {
    color = glm::clamp(color, 0.f, 1.f);
    return Color(Vec3(color) * color.a, additive ? 0 : color.a) * 255.f + 0.5f;
}

void Mesh::addQuad(const Paint& paint, const std::array<Vertex, 4>& corners) {
    static constexpr std::array<std::uint32_t, 6> kOrder{0, 1, 2, 0, 2, 3};
    addTriangles(paint, corners, kOrder);
}

void Mesh::addRect(const Paint& paint, const Rect& area, const Rect& uv, Tint tint) {
    const auto corner = [&](float x, float y) {
        return Vertex{area.min() + area.size() * Vec2(x, y), uv.min() + uv.size() * Vec2(x, 1 - y), tint, {x, y}};
    };
    addQuad(paint, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void Mesh::addTriangles(const Paint& paint, std::span<const Vertex> corners, std::span<const std::uint32_t> order) {
    if (runs.empty() || runs.back().paint != paint || runs.back().scissor != clip)
        runs.push_back({paint, clip, triangles.size()});
    runs.back().indexCount += order.size();
    for (const std::uint32_t index : order) triangles.push_back(static_cast<std::uint32_t>(points.size()) + index);
    points.insert(points.end(), corners.begin(), corners.end());
}

void Mesh::clear() {
    points.clear();
    triangles.clear();
    runs.clear();
    clip.reset();
}

Rect View::bounds() const {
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
