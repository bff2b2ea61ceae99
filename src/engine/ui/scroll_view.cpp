#include "engine/ui/scroll_view.h"

namespace engine::ui {
namespace {

constexpr float kUnitsPerNotch = 40;
/// Per second.
constexpr float kFriction = 4;
/// Canvas units per second.
constexpr float kRestingSpeed = 5;
/// How much of a fling's speed comes from the latest frame.
constexpr float kFlingResponse = 0.4f;

} // namespace

void ScrollView::describe(Type<ScrollView>& type) {
    type.field("content", &ScrollView::content)
        .field("horizontal", &ScrollView::horizontal)
        .field("vertical", &ScrollView::vertical);
}

void ScrollView::validate() const {
    if (!content) throw std::runtime_error("a scroll view needs its content");
}

void ScrollView::scrollToStart() {
    constexpr float kPastAnyEnd = 1e6f;
    velocity = Vec2(0);
    slide({kPastAnyEnd, -kPastAnyEnd});
}

void ScrollView::turnWheel(Vec2 notches) {
    velocity = Vec2(0);
    // Most wheels turn only one way, so that way serves a sideways view too.
    slide(Vec2(vertical ? -notches.x : notches.y - notches.x, -notches.y) * kUnitsPerNotch);
}

void ScrollView::beginDrag(const Drag& drag) {
    dragging = true;
    lastPointer = drag.start;
    velocity = Vec2(0);
}

void ScrollView::drag(const Drag& drag) {
    const Vec2 offset = (drag.position - lastPointer) / frameOf(object()).transform.scale;
    lastPointer = drag.position;
    draggedThisFrame += offset;
    slide(offset);
}

void ScrollView::lateUpdate() {
    const float seconds = clock().realDelta();
    if (dragging && seconds > 0) {
        velocity = glm::mix(velocity, std::exchange(draggedThisFrame, Vec2(0)) / seconds, kFlingResponse);
    } else if (glm::length(velocity) > kRestingSpeed) {
        slide(velocity * seconds);
        velocity *= std::exp(-kFriction * seconds);
    }
}

void ScrollView::slide(Vec2 offset) {
    const Frame view = frameOf(object());
    Frame inside = content->frame();
    inside.transform = view.transform.unapply(inside.transform);
    const Rect bounds = inside.bounds();

    // Content that is smaller than the view keeps to the left and the top.
    const Vec2 lowEdgesMeet = view.rect.min() - bounds.min();
    const Vec2 highEdgesMeet = view.rect.max() - bounds.max();
    if (horizontal) content->anchoredPosition.x += std::min(std::max(offset.x, highEdgesMeet.x), lowEdgesMeet.x);
    if (vertical) content->anchoredPosition.y += std::max(std::min(offset.y, lowEdgesMeet.y), highEdgesMeet.y);
}

} // namespace engine::ui
