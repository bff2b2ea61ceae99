#pragma once

#include "engine/input/input.h"

#include <cstdint>
#include <map>
#include <utility>

union SDL_Event;

namespace host {

/// Turns what the keyboard, the mouse, fingers and gamepads do into the engine's input events.
class Controls {
public:
    /// `windowSize` is in the points that the mouse moves in, `screenSize` in pixels.
    void take(const SDL_Event& event, engine::Vec2 windowSize, engine::Vec2 screenSize);
    /// Ends every press, for when its real end will go to another window.
    void releaseAll();
    /// What has happened since the last call.
    std::vector<engine::InputEvent> drain() { return std::exchange(events, {}); }

private:
    /// A key, a gamepad's button or one way of its stick.
    struct Source {
        enum class Kind { Key, PadButton, StickLow, StickHigh };

        Kind kind;
        int code;
        /// The gamepad's number.
        int pad = -1;

        auto operator<=>(const Source&) const = default;
    };

    void set(Source source, engine::Button button, bool down);
    void tilt(int pad, int axis, float amount);
    void unplug(int pad);
    void point(int id, engine::Phase phase, engine::Vec2 position);
    void touch(std::int64_t finger, engine::Phase phase, engine::Vec2 position);

    std::map<Source, engine::Button> held;
    /// Where each pointer that is down last was.
    std::map<int, engine::Vec2> pointers;
    std::map<std::int64_t, int> fingerIds;
    int nextFingerId = 0;
    std::vector<engine::InputEvent> events;
};

} // namespace host
