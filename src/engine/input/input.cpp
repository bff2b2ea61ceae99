/*
 * Turns a frame's events into a state that holds until the next frame. beginFrame clears what
 * lasted one frame, then takes the pointer events that had to wait, then the new ones.
 * serveCapture must come after it, since beginFrame resets swallowed; it runs the latest capture's
 * handler and hides buttons, letters and pointers from later readers.
 */
#include "engine/input/input.h"

#include "engine/base/log.h"

#include <algorithm>
#include <utility>

namespace engine {

const Input::ButtonState Input::kIdle;

int Input::axis(Axis axis) const {
    return axis == Axis::Horizontal ? held(Button::Right) - held(Button::Left) : held(Button::Up) - held(Button::Down);
}

const Pointer* Input::mouse() const {
    const auto found = std::ranges::find(pointers(), Pointer::kMouse, &Pointer::id);
    return found == pointers().end() ? nullptr : &*found;
}

const Pointer* Input::firstTouch() const {
    const auto found =
        std::ranges::find_if(pointers(), [](const Pointer& pointer) { return pointer.id != Pointer::kMouse; });
    return found == pointers().end() ? nullptr : &*found;
}

void Input::beginFrame(std::span<const InputEvent> events) {
    for (ButtonState& button : buttons) button.pressed = false;
    // Comes before the phases are reset, or a released pointer would turn Stationary and stay
    // down.
    std::erase_if(down, [](const Pointer& pointer) { return pointer.phase == Phase::Ended; });
    for (Pointer& pointer : down) pointer.phase = Phase::Stationary;
    letters.clear();
    wheelNotches = Vec2(0);
    keyed = swallowed = false;

    for (const PointerEvent& event : std::exchange(late, {})) take(event);
    for (const InputEvent& event : events) std::visit([&](const auto& which) { take(which); }, event);
}

void Input::capture(const Tracked& owner, std::function<void()> handler) {
    release(owner);
    captures.push_back({&owner, std::move(handler)});
}

void Input::release(const Tracked& owner) {
    std::erase_if(captures, [&](const Capture& capture) { return capture.owner == &owner; });
}

void Input::serveCapture() {
    std::erase_if(captures, [](const Capture& capture) { return !capture.owner; });
    if (captures.empty()) return;
    // A copy, because the handler may release the input.
    log::guarded(std::function(captures.back().handler));
    // Set only after the handler has run, because the handler itself must still see the input.
    swallowed = true;
    keyed = false;
    letters.clear();
    wheelNotches = Vec2(0);
}

void Input::take(const ButtonEvent& event) {
    ButtonState& button = buttons[static_cast<std::size_t>(event.button)];
    // Two keys on one button count 1, 2, then 1 when one is let go, so it stays held. A stray
    // release stops at 0.
    button.holds = std::max(button.holds + (event.down ? 1 : -1), 0);
    button.pressed |= event.down;
    keyed |= event.down;
}

void Input::take(const KeyEvent& event) {
    keyed = true;
    if (event.letter) letters += event.letter;
}

void Input::take(const PointerEvent& event) {
    if (event.id == Pointer::kMouse) hover = event.position;

    const auto pointer = std::ranges::find(down, event.id, &Pointer::id);
    const bool known = pointer != down.end();
    // In a tap within one frame, Ended finds the phase at Began and waits; by the next frame the
    // phase is Stationary and Ended is taken. Events behind a waiting one wait too, which keeps a
    // pointer's events in order.
    const bool settled = known && (pointer->phase == Phase::Began || pointer->phase == Phase::Ended);
    if (settled || std::ranges::count(late, event.id, &PointerEvent::id) > 0) {
        late.push_back(event);
    } else if (known) {
        *pointer = event;
    } else if (event.phase == Phase::Began) {
        down.push_back(event);
    }
}

} // namespace engine
