/*
 * Draws marks and text into a picture, given positions in world units. `pixelOf` turns these into
 * pixels and `blend` mixes in one pixel at a time, dropping those outside, so shapes may cross the
 * edge. The picture is held by reference and must outlive the sketch.
 */
#include "playtest/sketch.h"

#include "engine/data/assets.h"
#include "host/fonts/typeface.h"

namespace playtest {

using engine::Cell;
using engine::Color;
using engine::Vec2;

Sketch::Sketch(host::Picture& drawnOn, const engine::Rect& shown)
    : picture(drawnOn), area(shown), typeface(host::openTypeface(engine::assets().locate("fonts/bold.ttf"))) {}

void Sketch::line(Vec2 from, Vec2 to, Color color) {
    const Vec2 start = pixelOf(from);
    const Vec2 end = pixelOf(to);
    // One step per pixel of the longer axis leaves no gaps: 10 across and 4 down takes 10 steps.
    // The minimum of 1 avoids dividing by zero when both ends meet.
    const float steps = std::ceil(std::max({std::abs(end.x - start.x), std::abs(end.y - start.y), 1.f}));
    for (int step = 0; step <= static_cast<int>(steps); ++step)
        blend(glm::round(glm::mix(start, end, static_cast<float>(step) / steps)), color);
}

void Sketch::circle(Vec2 centre, float radius, Color color) {
    // Gives 72 chords. The radius is in world units, unlike that of `dot`.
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

void Sketch::label(Vec2 centre, const std::string& text) {
    constexpr int kEm = 14; // pixels
    constexpr int kPadding = 3;
    constexpr Color kPlate{0, 0, 0, 0.6f};

    float width = 0;
    // `unsigned char` keeps bytes above 127 from turning negative.
    for (const unsigned char letter : text) width += typeface->advance(letter) * kEm;
    const Vec2 half(width / 2, typeface->capitalHeight() * kEm / 2);
    const Cell plate = Cell(half) + kPadding;
    for (int y = -plate.y; y <= plate.y; ++y)
        for (int x = -plate.x; x <= plate.x; ++x) blend(Cell(pixelOf(centre)) + Cell(x, y), kPlate);

    // The pen starts at the left end of the baseline, which is below the centre because rows count
    // downwards.
    Vec2 pen = pixelOf(centre) + Vec2(-half.x, half.y);
    for (const unsigned char letter : text) {
        const engine::ui::GlyphPicture glyph = typeface->draw(letter, kEm);
        const Cell corner = Cell(glm::round(pen)) + glyph.offset * Cell(1, -1);
        for (int i = 0; i < std::ssize(glyph.coverage); ++i)
            blend(corner + Cell(i % glyph.size.x, i / glyph.size.x), {1, 1, 1, glyph.coverage[i] / 255.f});
        // The pen keeps its fraction and is rounded for each glyph, so rounding errors don't add
        // up.
        pen.x += typeface->advance(letter) * kEm;
    }
}

Vec2 Sketch::pixelOf(Vec2 point) const {
    // With an area from 0 to 10 and 200 rows, y = 2.5 lands on row 150. The area must not be
    // empty.
    const Vec2 share = (point - area.min()) / area.size();
    return Vec2(share.x, 1 - share.y) * Vec2(picture.size);
}

void Sketch::blend(Cell pixel, Color color) {
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= picture.size.x || pixel.y >= picture.size.y) return;
    auto& texel = picture.pixels[pixel.y * picture.size.x + pixel.x];
    // Texels run from 0 to 255 and colours from 0 to 1, hence the scaling. Black at 0.6 turns a
    // channel of 200 into 80.
    texel = glm::mix(Color(texel), Color(engine::Vec3(color), 1) * 255.f, color.a);
}

} // namespace playtest
