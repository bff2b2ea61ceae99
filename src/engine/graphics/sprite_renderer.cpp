#include "engine/graphics/sprite_renderer.h"

namespace engine {

void SpriteRenderer::describe(Type<SpriteRenderer>& type) {
    type.field("sprite", &SpriteRenderer::sprite)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("mode", &SpriteRenderer::mode)
        .base<Renderer>();
}

Transform SpriteRenderer::place() const {
    Transform flipped = object().world();
    flipped.scale *= Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    return flipped;
}

Rect SpriteRenderer::bounds() const {
    return boundsOf(sprite ? sprite->bounds : Rect{}, place());
}

Rect SpriteRenderer::opaqueArea() const {
    if (!sprite || object().angle() != 0) return {};
    const Brush used = brush();
    // A shader paints over the picture, and only says itself whether what it paints hides what lies behind.
    const bool opaque = used.material ? used.material->solid() : sprite->opaque;
    return opaque && used.color.a >= 1 && !used.additive ? boundsOf(sprite->quad, place()) : Rect{};
}

void SpriteRenderer::draw(Mesh& mesh, const Rect& visible) const {
    // A draw call more pays for itself only where the solid part is large on screen.
    constexpr float kLeastSolidSquareUnits = 1;
    Transform placed = place();
    Brush painted = brush();
    painted.solidApart = sprite->solidArea() * std::abs(placed.scale.x * placed.scale.y) >= kLeastSolidSquareUnits;
    // Nothing may reach far beyond the screen: a software renderer cuts such triangles up, and then can't paint
    // the tiles that they cross by its fast way.
    const Rect shape = bounds();
    if (mode == SpriteMode::Stretch && visible.contains(shape.min()) && visible.contains(shape.max()))
        return drawSprite(mesh, *sprite, placed, painted);
    if (mode == SpriteMode::Stretch) return drawSprite(mesh, *sprite, placed, sprite->bounds, mode, painted, visible);

    // The scale sizes the area, and only its mirroring is left for the pieces.
    const Vec2 size = glm::abs(placed.scale);
    placed.scale = glm::sign(placed.scale);
    const Rect area = Rect::between(sprite->bounds.min() * size, sprite->bounds.max() * size);
    drawSprite(mesh, *sprite, placed, area, mode, painted, visible);
}

} // namespace engine
