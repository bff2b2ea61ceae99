#include "playtest/sketch.h"

namespace playtest {

using engine::Cell;
using engine::Color;
using engine::Vec2;

void Sketch::line(Vec2 from, Vec2 to, Color color) {
    const Vec2 start = pixelOf(from);
    const Vec2 end = pixelOf(to);
    const float steps = std::ceil(std::max({std::abs(end.x - start.x), std::abs(end.y - start.y), 1.f}));
    for (int step = 0; step <= static_cast<int>(steps); ++step)
        blend(glm::round(glm::mix(start, end, static_cast<float>(step) / steps)), color);
}

void Sketch::circle(Vec2 centre, float radius, Color color) {
    constexpr float kArc = 5; // degrees
    for (float angle = 0; angle < 360; angle += kArc)
        line(centre + engine::direction(angle) * radius, centre + engine::direction(angle + kArc) * radius, color);
}

void Sketch::dot(Vec2 centre, Color color) {
    constexpr int kRadius = 4; // pixels
    for (int y = -kRadius; y <= kRadius; ++y)
        for (int x = -kRadius; x <= kRadius; ++x)
            if (x * x + y * y <= kRadius * kRadius) blend(Cell(pixelOf(centre)) + Cell(x, y), color);
}

void Sketch::label(Vec2, const std::string&) {}

Vec2 Sketch::pixelOf(Vec2 point) const {
    const Vec2 share = (point - area.min()) / area.size();
    return Vec2(share.x, 1 - share.y) * Vec2(picture.size);
}

void Sketch::blend(Cell pixel, Color color) {
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= picture.size.x || pixel.y >= picture.size.y) return;
    auto& texel = picture.pixels[static_cast<std::size_t>(pixel.y * picture.size.x + pixel.x)];
    texel = glm::mix(Color(texel), Color(engine::Vec3(color), 1) * 255.f, color.a);
}

} // namespace playtest
