#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

/// Canvas units to a world unit: a canvas unit is two pixels of the art.
inline constexpr float kUnitsPerWorldUnit = Sprite::kPixelsPerUnit / 2;

/// How finely a canvas is drawn.
struct Grain {
    /// The length of a canvas unit in the mesh, where nothing is scaled.
    float unit;
    float texelsPerUnit;
    /// The mesh is in pixels, so letters can sit exactly on them.
    bool onPixels;
};

/// Something that shows in its object's rectangle: over its parent, and over its earlier siblings.
class Graphic : public Component {
public:
    static void describe(Type<Graphic>& type) {
        type.field("color", &Graphic::color).field("blocks", &Graphic::blocks);
    }

    /// `shade` is `color` with all that fades and tints it.
    virtual void draw(Mesh& mesh, const Frame& frame, Color shade, const Grain& grain) const = 0;

    Color color = kWhite;
    /// It stops the pointer, even when it is clear.
    bool blocks = true;
};

} // namespace engine::ui
