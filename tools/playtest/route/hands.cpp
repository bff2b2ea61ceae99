/*
 * Turns what is wanted in a frame into input events, by comparing it with what the game was last
 * given. Wanted poses pass through a queue as long as the lag, and buttons and pointer make events
 * only where they change. On a touch device buttons become fingers, whose ids are kept so that a
 * release matches its press.
 */
#include "playtest/route/hands.h"

#include "engine/base/device.h"
#include "playtest/route/world.h"

namespace playtest {
namespace {

using engine::Phase;
using engine::PointerEvent;

const std::map<Button, const char*> kOnScreenButtons{{Button::Left, "LeftButton"},
                                                     {Button::Right, "RightButton"},
                                                     {Button::Jump, "JumpButton"},
                                                     {Button::Active, "ActiveButton"}};

} // namespace

void Hands::steer(int sideways, int upwards) {
    if (sideways != 0) hold(sideways < 0 ? Button::Left : Button::Right);
    if (upwards != 0) hold(upwards < 0 ? Button::Down : Button::Up);
}

// Measured against the orders given so far in this frame, so holds made before the call count. The
// pointer is left out.
bool Hands::caughtUp() const {
    const auto same = [&](const Pose& pose) { return pose.buttons == wanted.buttons; };
    return same(delivered) && std::ranges::all_of(underway, same);
}

// Oldest first; left and right together give 0.
std::vector<int> Hands::steeringUnderway() const {
    std::vector<int> steering;
    for (const Pose& pose : underway) steering.push_back(pose.holds(Button::Right) - pose.holds(Button::Left));
    return steering;
}

std::vector<engine::InputEvent> Hands::deliver() {
    // The push comes first, since without a lag the queue is empty until then. With a lag of 2, an
    // order from frame 0 comes out in frame 2.
    underway.push_back(std::exchange(wanted, {}));
    // The empty pose releases whatever was down, so that the next one presses it again.
    if (underway.front().afresh) changeTo({});
    changeTo(underway.front());
    underway.pop_front();
    return std::exchange(events, {});
}

void Hands::changeTo(const Pose& pose) {
    for (std::size_t i = 0; i < pose.buttons.size(); ++i)
        if (pose.buttons[i] != delivered.buttons[i]) setButton(static_cast<Button>(i), pose.buttons[i]);
    if (pose.pointer != delivered.pointer) movePointer(pose.pointer);
    if (pose.anyKey) events.push_back(engine::KeyEvent{});
    // This comes last, since the comparisons above need the old pose.
    delivered = pose;
}

void Hands::setButton(Button button, bool down) {
    // A touch device still has its back key.
    if (!engine::device().touch || button == Button::Cancel) {
        events.push_back(engine::ButtonEvent{button, down});
    } else if (const auto finger = fingers.extract(button)) {
        events.push_back(PointerEvent{finger.mapped().id, Phase::Ended, finger.mapped().position});
    } else if (down && kOnScreenButtons.contains(button)) {
        // A button that isn't showing gets no finger, and holding on doesn't try again, because
        // the pose already counts it as down.
        if (const auto object = findActive(kOnScreenButtons.at(button)))
            events.push_back(fingers[button] = {nextFingerId++, Phase::Began, screenPlaceOf(*object)});
    }
}

// Called only on a change, so there is an old or a new position. A release reports the last place.
void Hands::movePointer(std::optional<Vec2> position) {
    if (!delivered.pointer && engine::device().touch) pointerId = nextFingerId++;
    const Phase phase = !delivered.pointer ? Phase::Began : position ? Phase::Moved : Phase::Ended;
    events.push_back(PointerEvent{pointerId, phase, position ? *position : *delivered.pointer});
}

} // namespace playtest
