/*
 * Routines that put orders into the hands and then give the frame away with `nextFrame`. Orders
 * last for one frame, so whatever is to stay down is ordered again in each turn of a loop. The
 * waits for an object or a condition have no time limit of their own; that is left to whoever runs
 * the routine.
 */
#include "playtest/route/gestures.h"

#include "engine/base/device.h"
#include "engine/scene/scenes.h"
#include "playtest/route/world.h"

namespace playtest {
namespace {

using engine::nextFrame;

constexpr int kDragFrames = 20;
constexpr int kStoryTapPeriod = 10;     // frames
constexpr float kRestingMotion = 0.25f; // pixels in a frame
constexpr Vec2 kEmptySpot{0.5f, 0.6f};  // shares of the screen; the HUD has nothing there

// Needs two sightings in successive frames, and starts over if the object vanishes in between. The
// name is taken by value because a coroutine can outlive the argument it was called with.
Routine untilAtRest(std::string name) {
    for (std::optional<Vec2> last;; co_await nextFrame()) {
        const engine::Object* object = findActive(name);
        const std::optional<Vec2> now = object ? std::optional(screenPlaceOf(*object)) : std::nullopt;
        if (now && last && glm::distance(*now, *last) < kRestingMotion) co_return;
        last = now;
    }
}

} // namespace

Routine holdFor(Hands& hands, Buttons buttons, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        for (const Button button : buttons) hands.hold(button);
        co_await nextFrame();
    }
    // This marks the coming frame's orders, so that a next step holding the same button presses it
    // anew.
    hands.letGo();
}

Routine holdUntil(Hands& hands, Buttons buttons, Condition condition) {
    // An empty answer counts as not yet. If the condition holds at once, nothing is pressed.
    while (condition.holds() != true) {
        for (const Button button : buttons) hands.hold(button);
        co_await nextFrame();
    }
}

Routine expect(Condition condition) {
    // Waits only while the answer is empty; a false one ends the loop too.
    Condition::Answer answer;
    while (!(answer = condition.holds())) co_await nextFrame();
    if (!*answer) throw StepError("it is not so");
}

Routine press(Hands& hands, Button button, engine::Cell steering) {
    // Ordered once, outside the loop, so it is down for a single frame. With a lag of 2 the loop
    // runs for four frames.
    hands.hold(button);
    // One frame more than the lag, so that the button is up again before the next step can press it.
    for (int frame = 0; frame <= hands.lag() + 1; ++frame) {
        hands.steer(steering.x, steering.y);
        co_await nextFrame();
    }
}

Routine tap(Hands& hands, Vec2 position) {
    hands.point(position);
    co_await nextFrame();
    // No pointer is ordered for this frame, which lifts it.
    co_await nextFrame();
}

Routine click(Hands& hands, std::string name) {
    co_await untilAtRest(name);
    const Vec2 place = screenPlaceOf(objectNamed(name));
    if (!engine::Rect::between(Vec2(0), engine::device().screenSize).contains(place))
        throw StepError(fmt::format("'{}' is off the screen", name));
    co_await tap(hands, place);
    for (int frame = 0; frame < hands.lag(); ++frame) co_await nextFrame();
}

Routine drag(Hands& hands, Vec2 from, Vec2 to) {
    // Both ends count: frame 0 is at `from`, 10 is halfway and 20 is at `to`.
    for (int frame = 0; frame <= kDragFrames; ++frame) {
        hands.point(glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
        co_await nextFrame();
    }
    // One frame for the release, and the lag on top.
    for (int frame = 0; frame <= hands.lag(); ++frame) co_await nextFrame();
}

Routine dragObject(Hands& hands, std::string name, Vec2 offset) {
    co_await untilAtRest(name);
    const Vec2 place = screenPlaceOf(objectNamed(name));
    co_await drag(hands, place, place + offset);
}

Routine sitThroughStory(Hands& hands) {
    const int scene = engine::scenes().entered();
    for (int frame = 0; findCat() && !hasControl() && engine::scenes().entered() == scene; ++frame) {
        // Down in frames 0, 10, 20 and so on; the frames between let go, so that each is a new
        // tap.
        if (frame % kStoryTapPeriod == 0) {
            if (engine::device().touch)
                hands.point(engine::device().screenSize * kEmptySpot);
            else
                hands.pressAnyKey();
        }
        co_await nextFrame();
    }
}

} // namespace playtest
