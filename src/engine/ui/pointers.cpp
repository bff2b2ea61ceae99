/*
 * Follows each pointer from press to release and passes it on to the button and the draggable
 * found where it went down. update() first drops controls that can't be used any more, then runs
 * the pointers through begin(), move() and end(), and lastly forgets the presses that are over. A
 * press can hold both kinds of control until it has gone far enough to be a drag; then the button
 * is let go.
 */
#include "engine/ui/pointers.h"

#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {
namespace {

/// How far a pointer goes, in canvas units, before its press is a drag, and before it is a swipe and no click.
constexpr float kDragDistance = 5;
constexpr float kSwipeDistance = 30;

template <class T>
Ref<T> controlAt(Vec2 point) {
    return interface().controlAt<T>(point);
}

} // namespace

void Pointers::update() {
    for (Press& press : presses) {
        if (press.button && !press.button->usable()) letGo(press);
        if (press.draggable && !press.draggable->usable()) {
            if (press.dragging) press.draggable->endDrag();
            press.draggable = nullptr;
        }
    }

    // A copy, because a control may swallow the input.
    for (const Pointer& pointer : std::vector(input().pointers().begin(), input().pointers().end())) {
        const auto press = std::ranges::find(presses, pointer.id, &Press::id);
        if (press == presses.end()) {
            // A pointer without a press is taken up only in its first phase; otherwise it is
            // ignored until it goes down anew.
            if (pointer.phase == Phase::Began) begin(pointer);
            continue;
        }
        // The move comes before the end, so the last position decides whether the release is a
        // click.
        if (pointer.position != press->path.position) move(*press, pointer.position);
        if (pointer.phase == Phase::Ended) end(*press);
    }

    std::erase_if(presses, [](Press& press) {
        const auto down = input().pointers();
        const auto pointer = std::ranges::find(down, press.id, &Pointer::id);
        // A pointer that is no longer listed counts as over too, and its button is released
        // without a click.
        const bool over = pointer == down.end() || pointer->phase == Phase::Ended;
        if (over) letGo(press);
        return over;
    });

    if (input().wheel() != Vec2(0))
        if (const auto view = controlAt<ScrollView>(input().mousePosition()))
            view->guarded([&] { view->turnWheel(input().wheel()); });
}

void Pointers::begin(const Pointer& pointer) {
    Press press{pointer.id, {pointer.position, pointer.position}};
    press.button = controlAt<Button>(pointer.position);
    press.slides = press.button && press.button->slides;
    const Ref<Draggable> draggable = controlAt<Draggable>(pointer.position);
    // A draggable that another press already holds isn't taken again, so two fingers can't drag
    // the same one.
    if (std::ranges::count(presses, draggable, &Press::draggable) == 0) press.draggable = draggable;

    presses.push_back(press);
    if (press.button) press.button->press();
}

void Pointers::move(Press& press, Vec2 position) {
    press.path.position = position;
    // Measured straight from the start, in canvas units: at a scale of 2, 12 pixels are 6 units,
    // enough for a drag but not for a swipe.
    const float travel = glm::distance(press.path.start, position) / Canvas::scaleFor(Canvas::kReferenceSize);
    // Nothing sets this back, so returning to the start doesn't make it a click again.
    if (travel > kSwipeDistance) press.mayClick = false;
    if (press.slides) slide(press);

    // Once a drag has begun the distance no longer matters, even back at the start.
    if (!press.draggable || (!press.dragging && travel <= kDragDistance)) return;
    letGo(press);
    press.draggable->guarded([&] {
        // The first time round both calls are made, beginDrag() and then drag(); later moves make
        // only the second.
        if (!std::exchange(press.dragging, true)) press.draggable->beginDrag(press.path);
        press.draggable->drag(press.path);
    });
}

void Pointers::slide(Press& press) {
    const Ref<Button> next = controlAt<Button>(press.path.position);
    // Over a gap, or a button that doesn't slide, the held button stays pressed.
    if (!next || !next->slides || next == press.button) return;
    letGo(press);
    press.button = next;
    next->press();
}

void Pointers::end(Press& press) {
    if (press.dragging && press.draggable) press.draggable->endDrag();
    // Kept aside because letGo() empties the press, and the release has to come before the click.
    const Ref<Button> button = press.button;
    letGo(press);
    if (button && press.mayClick && controlAt<Button>(press.path.position) == button) button->click();
}

void Pointers::letGo(Press& press) {
    // The reference is emptied before release() runs, so letting go twice releases once.
    if (const Ref<Button> button = std::exchange(press.button, nullptr)) button->release();
}

} // namespace engine::ui
