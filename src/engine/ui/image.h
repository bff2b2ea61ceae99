#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// A sprite over the rectangle, nine-sliced if it has borders. With no sprite it is a plain colour.
class Image : public Graphic {
public:
    static void describe(Type<Image>& type);

    void draw(Mesh& mesh, const Frame& frame, Color shade, const Grain& grain) const override;

    const Sprite* sprite = nullptr;
    /// Shows whatever this renderer holds instead, so that an animation made for the world can play in a menu.
    Ref<SpriteRenderer> follows;
    /// The sprite keeps its shape, in the middle of the rectangle.
    bool keepAspect = false;
    /// How much shows, from the left.
    float fillAmount = 1;
    /// Enlarges the borders of a sliced sprite, and so its rounded corners.
    float borderScale = 1;
    bool additive = false;
};

/// A picture that repeats without end, of which `uvRect` shows. With no sprite it is a plain colour.
class RawImage : public Graphic {
public:
    static void describe(Type<RawImage>& type);

    void draw(Mesh& mesh, const Frame& frame, Color shade, const Grain& grain) const override;

    const Sprite* sprite = nullptr;
    /// In whole pictures, from the lower left.
    Rect uvRect{0, 0, 1, 1};
};

} // namespace engine::ui
