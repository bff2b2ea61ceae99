#pragma once

#include "engine/data/assets.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

/// A picture on a page of an atlas, named by its path under `art/`. Lengths are world units from its pivot, y up.
struct Sprite {
    static constexpr float kPixelsPerUnit = 128;

    static Sprite load(const std::string& name);
    static bool exists(const std::string& name);

    /// An upright band of the quad: the part of it that shows, and the rows of that which are opaque throughout.
    struct Column {
        Rect shows;
        /// As wide as `shows`, and of no height where it has no such rows.
        Rect solid;
    };

    Vec2 size() const { return bounds.size(); }
    /// In square units, at the sprite's own size.
    float solidArea() const;

    std::string name;
    const Texture* texture = nullptr;
    /// The whole picture, clear margins included.
    Rect bounds;
    /// The part of it that shows, and where that lies on the page.
    Rect quad;
    Rect uv;
    /// The left, bottom, right and top edges that slicing doesn't stretch.
    Vec4 border{0};
    bool opaque = false;
    /// Bands that hold all that shows of the quad, so that its clear parts can be left out and its opaque ones painted
    /// without blending. Empty when the quad is painted whole.
    std::vector<Column> columns;
};

/// How a sprite fills an area that is not its own size.
enum class SpriteMode { Stretch, RepeatX, Repeat, Sliced };

constexpr auto enumNames(SpriteMode) {
    return std::array{"stretch", "repeatX", "repeat", "sliced"};
}

/// How a sprite is painted.
struct Brush {
    Color color = kWhite;
    bool additive = false;
    const Material* material = nullptr;
    /// Paints the solid parts of the sprite's columns without blending, in a draw call of their own, where colour and
    /// material allow.
    bool solidApart = false;
};

/// Paints the sprite with its pivot at `place`.
void drawSprite(Mesh& mesh, const Sprite& sprite, const Transform& place, const Brush& brush = {});

/// Fills `area`, which lies in the space of `place`, where repeats and slices keep their natural size. What lies
/// outside `visible` is left out.
void drawSprite(Mesh& mesh, const Sprite& sprite, const Transform& place, const Rect& area, SpriteMode mode,
                const Brush& brush = {}, const std::optional<Rect>& visible = {});

/// The upright rectangle around an area in the space of `place`.
Rect boundsOf(const Rect& area, const Transform& place);

} // namespace engine
