/*
 * Works out where rectangles lie. Given only an object, frameOf() climbs to the root and combines
 * the frames on the way back; given the parent's frame too, it takes a single step, which spares a
 * caller that walks down the tree the climb. A RectTransform's frame has its origin at the pivot,
 * with the rectangle laid around it. The reader at the end accepts an anchor by name or as four
 * numbers.
 */
#include "engine/ui/rect_transform.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

Frame parentFrameOf(const Object& object) {
    const Ref<Object> parent = object.parent();
    // An object without a parent starts from a default frame, which ends the climb.
    return parent ? frameOf(*parent) : Frame{};
}

} // namespace

std::array<Vec2, 4> Frame::corners() const {
    // The corners run round the rectangle from the lower left: lower right, upper right, upper
    // left.
    const Vec2 low = rect.min();
    const Vec2 high = rect.max();
    return {transform.apply(low), transform.apply(Vec2(high.x, low.y)), transform.apply(high),
            transform.apply(Vec2(low.x, high.y))};
}

Rect Frame::bounds() const {
    return boundsOf(rect, transform);
}

void RectTransform::describe(Type<RectTransform>& type) {
    type.field("position", &RectTransform::anchoredPosition)
        .field("size", &RectTransform::sizeDelta)
        .field("anchor", &RectTransform::anchor)
        .field("pivot", &RectTransform::pivot);
}

Frame RectTransform::frameWithin(const Frame& parent) const {
    const Vec2 low = parent.rect.min() + parent.rect.size() * anchor.min;
    const Vec2 high = parent.rect.min() + parent.rect.size() * anchor.max;
    // sizeDelta is added to the stretch between the anchors. Where they meet it is the whole size;
    // with anchors at 0 and 1 in a parent 200 wide, a sizeDelta of -20 gives 180.
    const Vec2 extent = high - low + sizeDelta;
    const Vec2 share = pivotPoint();

    Transform local = object().local();
    // The pivot sits between the anchors by its own share, and anchoredPosition moves it from
    // there.
    local.position += Vec3(glm::mix(low, high, share) + anchoredPosition, 0);
    // An extent of 100 with a pivot at 0.25 runs from -25 to 75, so the pivot is at 0.
    return {parent.transform.apply(local), Rect::between(-extent * share, extent * (1.f - share))};
}

Frame RectTransform::frame() const {
    return frameWithin(parentFrameOf(object()));
}

void RectTransform::setScreenPosition(Vec2 point) {
    const Transform parent = parentFrameOf(object()).transform;
    // Both points are taken back into the parent's space, so the step is right under a scaled or
    // turned parent, and the anchors needn't be known.
    anchoredPosition += parent.unapply(point) - parent.unapply(screenPosition());
}

Frame frameOf(const Object& object) {
    return frameOf(object, parentFrameOf(object));
}

Frame frameOf(const Object& object, const Frame& parent) {
    if (const Ref<RectTransform> rect = object.get<RectTransform>()) return rect->frameWithin(parent);
    // A world canvas gives its own frame, whatever the parent's is.
    if (const Ref<WorldCanvas> canvas = object.get<WorldCanvas>()) return canvas->frame();
    Transform local = object.local();
    // A plain object takes its parent's size and counts its position from the parent's centre.
    local.position += Vec3(parent.rect.centre(), 0);
    return {parent.transform.apply(local), Rect::around(Vec2(0), parent.rect.size())};
}

Rect screenRectOf(const Object& object) {
    const Rect bounds = frameOf(object).bounds();
    // Below a world canvas the bounds still need the camera to become screen positions. Elsewhere,
    // or without a main camera, they are returned as they are.
    const Ref<Camera> camera = object.getInParents<WorldCanvas>() ? Camera::main() : nullptr;
    if (!camera) return bounds;
    const Vec2 a = camera->worldToScreen(bounds.min());
    const Vec2 b = camera->worldToScreen(bounds.max());
    // Sorted again, since the lower corner in the world need not be the lower one on the screen.
    return Rect::between(glm::min(a, b), glm::max(a, b));
}

} // namespace engine::ui

void engine::Reader<engine::ui::Anchor>::read(const Data& data, ui::Anchor& value, Object*) {
    // Each entry holds the lower x and y, then the upper x and y, with y up: "fill-top" spans the
    // full width along the top edge and has no height of its own.
    static const std::map<std::string, Vec4> kNamed{
        {"top-left", {0, 1, 0, 1}},    {"top", {.5, 1, .5, 1}},       {"top-right", {1, 1, 1, 1}},
        {"left", {0, .5, 0, .5}},      {"centre", {.5, .5, .5, .5}},  {"right", {1, .5, 1, .5}},
        {"bottom-left", {0, 0, 0, 0}}, {"bottom", {.5, 0, .5, 0}},    {"bottom-right", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},        {"fill-x", {0, .5, 1, .5}},    {"fill-y", {.5, 0, .5, 1}},
        {"fill-top", {0, 1, 1, 1}},    {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
        {"fill-right", {1, 0, 1, 1}}};
    // Checked first, so that a wrong name is reported with its text and not as a bare
    // std::out_of_range from at().
    if (data.isText() && !kNamed.contains(data.text())) data.fail("there is no anchor named '" + data.text() + "'");
    const Vec4 edges = data.isText() ? kNamed.at(data.text()) : engine::read<Vec4>(data);
    value = {{edges[0], edges[1]}, {edges[2], edges[3]}};
}
