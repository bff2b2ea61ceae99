/*
 * Turns pictures into mesh quads within a frame. Both components fall back on a flat quad when
 * they have no sprite, and both share drawWithin(), which paints into a scratch mesh and clips it,
 * for pictures that reach beyond what should show.
 */
#include "engine/ui/image.h"

#include "engine/ui/clipping.h"

namespace engine::ui {
namespace {

void drawPlain(Mesh& mesh, const Frame& frame, const Brush& brush) {
    const Tint tint = tintOf(brush.color, brush.additive);
    const auto [a, b, c, d] = frame.corners();
    mesh.addQuad({}, {Vertex{a, {}, tint}, {b, {}, tint}, {c, {}, tint}, {d, {}, tint}});
}

/// Lets `draw` paint as it likes, and keeps what lies within the frame.
template <class Draw>
void drawWithin(Mesh& mesh, const Frame& frame, Draw draw) {
    Mesh whole;
    draw(whole);
    addClipped(mesh, whole, {.within = {frame}});
}

} // namespace

void Image::describe(Type<Image>& type) {
    type.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("follows", &Image::follows)
        .field("keepAspect", &Image::keepAspect)
        .field("fillAmount", &Image::fillAmount)
        .field("borderScale", &Image::borderScale)
        .field("additive", &Image::additive);
}

void Image::draw(Mesh& mesh, const Frame& frame, Color shade, const Grain&) const {
    const Sprite* const shown = follows ? follows->sprite : sprite;
    const Brush brush{shade, additive};
    Rect area = frame.rect;
    // A borderScale of zero would also divide by zero below, where the area is divided by the
    // unit.
    if (area.width <= 0 || area.height <= 0 || fillAmount <= 0 || borderScale <= 0) return;
    if (shown && keepAspect) {
        // The smaller scale wins, so the whole sprite fits: one of 2 by 1 in an area of 100 by 100
        // has the scales 50 and 100, and becomes 100 by 50.
        const Vec2 scales = area.size() / shown->size();
        area = Rect::around(area.centre(), shown->size() * std::min(scales.x, scales.y));
    }

    const auto drawWhole = [&](Mesh& into) {
        if (!shown) return drawPlain(into, frame, brush);
        // The transform grows by this unit and the area shrinks by it, so the outer size stays the
        // same while the borders follow borderScale.
        const float unit = kUnitsPerWorldUnit * borderScale;
        Transform place = frame.transform;
        place.scale *= unit;
        drawSprite(into, *shown, place, Rect::between(area.min() / unit, area.max() / unit),
                   keepAspect ? SpriteMode::Stretch : SpriteMode::Sliced, brush);
    };
    // A part is cut from the full picture, not squeezed into less room. The cut is measured on the
    // fitted area, so half of a sprite that keeps its shape is half of the sprite.
    if (fillAmount >= 1)
        drawWhole(mesh);
    else
        drawWithin(mesh, {frame.transform, {area.x, area.y, area.width * fillAmount, area.height}}, drawWhole);
}

void RawImage::describe(Type<RawImage>& type) {
    type.base<Graphic>().field("sprite", &RawImage::sprite).field("uvRect", &RawImage::uvRect);
}

void RawImage::draw(Mesh& mesh, const Frame& frame, Color shade, const Grain&) const {
    if (!sprite) return drawPlain(mesh, frame, {shade});
    if (uvRect.width <= 0 || uvRect.height <= 0) return;
    const Vec2 tileSize = frame.rect.size() / uvRect.size();
    // Only the fraction matters, as the picture repeats. With uvRect from 1.25 and 1.5 wide, start
    // is 0.25 and 1.75 rounds up to two tiles; the first begins a quarter tile left of the frame,
    // and the clipping trims both ends.
    const Vec2 start = glm::fract(uvRect.min());
    const Cell tiles = glm::ceil(start + uvRect.size());
    drawWithin(mesh, frame, [&](Mesh& into) {
        for (int row = 0; row < tiles.y; ++row) {
            for (int column = 0; column < tiles.x; ++column) {
                const Vec2 corner = frame.rect.min() + (Vec2(column, row) - start) * tileSize;
                drawSprite(into, *sprite, frame.transform, Rect::between(corner, corner + tileSize),
                           SpriteMode::Stretch, {shade});
            }
        }
    });
}

} // namespace engine::ui
