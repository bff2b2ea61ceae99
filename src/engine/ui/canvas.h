#pragma once

#include "engine/graphics/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

/// The root of an interface that covers the screen. It is scaled so that `referenceSize` just fits: a screen of another
/// shape gives it more width or more height, never less.
class Canvas : public RectTransform {
public:
    static constexpr Vec2 kReferenceSize{800, 450};

    static void describe(Type<Canvas>& type);
    static float scaleFor(Vec2 reference);

    /// Pixels to a canvas unit.
    float scaleFactor() const { return scaleFor(referenceSize); }
    Frame frameWithin(const Frame& parent) const override;

    void validate() const override;
    void awake() override;

    /// A higher one lies on top.
    int order = 0;
    Vec2 referenceSize = kReferenceSize;
};

/// The root of an interface that stands in the world, at its object's place and depth. It takes no pointer.
class WorldCanvas : public Renderer {
public:
    static void describe(Type<WorldCanvas>& type);

    Frame frame() const;
    void draw(Mesh& mesh, const Rect& visible) const override;

    /// In canvas units, 64 to a world unit.
    Vec2 size{100};
    Vec2 pivot{0.5f};
};

} // namespace engine::ui
