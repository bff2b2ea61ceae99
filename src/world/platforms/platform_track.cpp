/*
 * Draws a stop at each path point and evenly spaced dots between them, leaving out those beyond
 * the visible rectangle; without a platform, or with fewer than two points, it draws nothing.
 */
#include "world/platforms/platform_track.h"

using engine::Vec2;

namespace {

constexpr float kDotSpacing = 0.25f;

} // namespace

void PlatformTrack::describe(engine::Type<PlatformTrack>& type) {
    type.base<Renderer>()
        .field("dot", &PlatformTrack::dot)
        .field("stop", &PlatformTrack::stop)
        .field("offset", &PlatformTrack::offset);
}

void PlatformTrack::validate() const {
    if (!dot || !stop) throw std::runtime_error("a track needs its two sprites, dot and stop");
}

void PlatformTrack::draw(engine::Mesh& mesh, const engine::Rect& visible) const {
    const engine::Ref<platform> carriage = object().getInParents<platform>();
    if (!carriage || carriage->points().size() < 2) return;
    const auto mark = [&](const engine::Sprite& sprite, Vec2 point) {
        const engine::Transform place{{point + offset, 0}};
        if (boundsOf(sprite.bounds, place).overlaps(visible)) drawSprite(mesh, sprite, place, brush());
    };

    const std::vector<Vec2>& points = carriage->points();
    for (std::size_t i = 0; i < points.size(); ++i) {
        mark(*stop, points[i]);
        // An open path has no leg after its last point, while a loop wraps round to the first.
        if (i + 1 == points.size() && !carriage->loops()) break;
        const Vec2 next = points[(i + 1) % points.size()];
        // Rounding to whole gaps lets the spacing stretch to fit: a leg of 1.1 gets 4 gaps of
        // 0.275, and so 3 dots.
        const float gaps = glm::round(glm::distance(points[i], next) / kDotSpacing);
        for (float gap = 1; gap < gaps; ++gap) mark(*dot, glm::mix(points[i], next, gap / gaps));
    }
}
