/*
 * Places the two kinds of interface root. `Canvas` derives its frame from the screen's size in
 * pixels, while `WorldCanvas` derives its own from its object's transform and paints itself as a
 * renderer.
 */
#include "engine/ui/canvas.h"

#include "engine/base/device.h"
#include "engine/graphics/camera.h"
#include "engine/ui/interface.h"
#include "engine/ui/painter.h"

namespace engine::ui {

void Canvas::describe(Type<Canvas>& type) {
    type.field("order", &Canvas::order).field("referenceSize", &Canvas::referenceSize);
}

float Canvas::scaleFor(Vec2 reference) {
    // A screen of 1600 by 1200 with a reference of 800 by 450 gives 2 and 2.67; the smaller is
    // taken, so the canvas measures 800 by 600. The floor of 1 pixel keeps the scale above 0, as
    // `frameWithin` divides by it.
    const Vec2 scales = glm::max(device().screenSize, 1.f) / reference;
    return std::min(scales.x, scales.y);
}

// The parent's frame is ignored, since a canvas is a root. Its origin is the middle of the screen.
Frame Canvas::frameWithin(const Frame&) const {
    const Vec2 screen = device().screenSize;
    const float scale = scaleFactor();
    return {{{screen / 2.f, 0}, 0, Vec2(scale)}, Rect::around(Vec2(0), screen / scale)};
}

void Canvas::validate() const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) throw std::runtime_error("referenceSize must be above 0");
    // The search starts at the parent, so that the canvas can't find itself.
    if (object().parent() && object().parent()->getInParents<Canvas>())
        throw std::runtime_error("a canvas can't lie within another");
}

void Canvas::awake() {
    interface().add(*this);
}

void WorldCanvas::describe(Type<WorldCanvas>& type) {
    type.field("size", &WorldCanvas::size).field("pivot", &WorldCanvas::pivot).field("color", &WorldCanvas::color);
}

Frame WorldCanvas::frame() const {
    Transform place = object().world();
    place.scale /= kUnitsPerWorldUnit;
    // The pivot is the point of the rectangle that lies on the object: a size of 100 and a pivot
    // of 0.5 reach from -50 to 50.
    return {place, Rect::between(-size * pivot, size * (1.f - pivot))};
}

void WorldCanvas::draw(Mesh& mesh, const Rect&) const {
    // Letters in the world fall between pixels, so they are drawn finer than they show.
    constexpr float kFineness = 2;
    // The view is twice `orthographicSize` high: 1080 pixels at a size of 5 make 108 to a world
    // unit.
    const float pixelsPerWorldUnit = device().screenSize.y / (2 * Camera::main()->orthographicSize);
    const Grain grain{1 / kUnitsPerWorldUnit, kFineness * pixelsPerWorldUnit / kUnitsPerWorldUnit, false};
    paintCanvas(mesh, object(), grain, color);
}

} // namespace engine::ui
