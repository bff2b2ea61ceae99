#pragma once

#include "engine/input/input.h"

#include <bitset>
#include <deque>
#include <map>
#include <optional>
#include <utility>

namespace playtest {

using engine::Button;
using engine::Vec2;

/// A player's hands: the only way in which a route or the monkey acts on the game. What they are to hold is said anew
/// for every frame, and whatever is not said again is let go. With a lag, all of it reaches the game that much later.
class Hands {
public:
    explicit Hands(int lagFrames = 0) : underway(static_cast<std::size_t>(lagFrames)) {}

    /// On a touch device, a finger on the on-screen button.
    void hold(Button button) { wanted.buttons.set(static_cast<std::size_t>(button)); }
    /// Left or down for a negative number, right or up for a positive one.
    void steer(int sideways, int upwards = 0);
    /// The mouse button, or a finger, is down at this pixel.
    void point(Vec2 position) { wanted.pointer = position; }
    /// A key that means nothing else.
    void pressAnyKey() { wanted.anyKey = true; }
    /// Lets go between two frames, so that what is held in both is pressed again.
    void letGo() { wanted.afresh = true; }

    int lag() const { return static_cast<int>(underway.size()); }
    /// The game already has the buttons that are wanted now, and nothing else is on its way.
    bool caughtUp() const;
    /// The sideways steering that the game has yet to get, a frame at a time.
    std::vector<int> steeringUnderway() const;

    /// Ends the frame's orders, and gives what reaches the game in it.
    std::vector<engine::InputEvent> deliver();

private:
    struct Pose {
        std::bitset<enumNames(Button{}).size()> buttons;
        std::optional<Vec2> pointer;
        bool anyKey = false;
        bool afresh = false;

        bool holds(Button button) const { return buttons[static_cast<std::size_t>(button)]; }
    };

    void changeTo(const Pose& pose);
    void setButton(Button button, bool down);
    void movePointer(std::optional<Vec2> position);

    Pose wanted;
    std::deque<Pose> underway;
    Pose delivered;
    /// The fingers that are on the on-screen buttons.
    std::map<Button, engine::PointerEvent> fingers;
    int pointerId = engine::PointerEvent::kMouse;
    int nextFingerId = 0;
    std::vector<engine::InputEvent> events;
};

} // namespace playtest
