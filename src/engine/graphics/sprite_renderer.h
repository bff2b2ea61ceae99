#pragma once

#include "engine/graphics/renderer.h"

namespace engine {

/// Shows a sprite at its object. In every mode it covers what the sprite, scaled by the object, would.
class SpriteRenderer : public Renderer {
public:
    static void describe(Type<SpriteRenderer>& type);

    const Sprite* sprite = nullptr;
    bool flipX = false;
    bool flipY = false;
    SpriteMode mode = SpriteMode::Stretch;

    /// The upright rectangle of the world that it covers.
    Rect bounds() const;

    bool showsIn(const Rect& visible) const override { return sprite && bounds().overlaps(visible); }
    Rect opaqueArea() const override;
    void draw(Mesh& mesh, const Rect& visible) const override;

private:
    Transform place() const;
};

} // namespace engine
