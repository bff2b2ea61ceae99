#pragma once

#include "engine/base/ref.h"
#include "engine/base/service.h"
#include "engine/math/vector.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// What the keys and the gamepad mean. The host decides which key is which. `Cancel` is the back key, which goes back
/// and pauses; `Start` is a gamepad's button to begin the game with, which pauses it too.
enum class Button { Left, Right, Up, Down, Jump, Active, Cancel, Start };
constexpr auto enumNames(Button) {
    return std::array{"left", "right", "up", "down", "jump", "active", "cancel", "start"};
}

enum class Axis { Horizontal, Vertical };

/// Several keys may mean one button; each sends its own press and release.
struct ButtonEvent {
    Button button;
    bool down;
};

/// Any key or gamepad button went down. `letter` is its small letter, or 0.
struct KeyEvent {
    char letter = 0;
};

enum class Phase { Began, Moved, Stationary, Ended };

/// Screen positions are pixels from the lower-left corner.
struct PointerEvent {
    static constexpr int kMouse = -1;

    /// A finger's number, or `kMouse` for the left button.
    int id;
    Phase phase;
    Vec2 position;
};

struct WheelEvent {
    Vec2 notches;
};

using InputEvent = std::variant<ButtonEvent, KeyEvent, PointerEvent, WheelEvent>;

/// A finger or the mouse, from the frame of its press to the frame of its release.
using Pointer = PointerEvent;

/// The state of the controls in this frame.
class Input : public Service<Input> {
public:
    bool held(Button button) const { return state(button).holds > 0; }
    /// Went down in this frame.
    bool pressed(Button button) const { return state(button).pressed; }
    /// -1, 0 or 1.
    int axis(Axis axis) const;
    /// A key or a gamepad button went down in this frame. The mouse button is a pointer.
    bool keyPressed() const { return keyed; }
    bool letterPressed(char letter) const { return letters.find(letter) != std::string::npos; }

    /// In the order they were pressed. A press shorter than a frame still begins in one frame and ends in the next.
    std::span<const Pointer> pointers() const { return std::span(down).first(swallowed ? 0 : down.size()); }
    const Pointer* mouse() const;
    const Pointer* firstTouch() const;
    Vec2 mousePosition() const { return hover; }
    Vec2 wheel() const { return wheelNotches; }

    /// From the next frame on, `handler` is called at each frame's start and is the only one to see the input, apart
    /// from the interface's controls. That lasts until the owner releases it or goes. The latest capture wins.
    void capture(const Tracked& owner, std::function<void()> handler);
    void release(const Tracked& owner);

    void beginFrame(std::span<const InputEvent> events);
    void serveCapture();

private:
    struct ButtonState {
        int holds = 0;
        bool pressed = false;
    };

    struct Capture {
        Ref<const Tracked> owner;
        std::function<void()> handler;
    };

    const ButtonState& state(Button button) const {
        return swallowed ? kIdle : buttons[static_cast<std::size_t>(button)];
    }
    void take(const ButtonEvent& event);
    void take(const KeyEvent& event);
    void take(const PointerEvent& event);
    void take(const WheelEvent& event) { wheelNotches += event.notches; }

    static const ButtonState kIdle;
    std::array<ButtonState, enumNames(Button{}).size()> buttons;
    std::vector<Pointer> down;
    /// Pointer events that must wait, because their pointer has already begun or ended in this frame.
    std::vector<PointerEvent> late;
    std::vector<Capture> captures;
    std::string letters;
    Vec2 hover{0};
    Vec2 wheelNotches{0};
    bool keyed = false;
    bool swallowed = false;
};

inline Input& input() {
    return Input::current();
}

} // namespace engine
