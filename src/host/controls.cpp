/*
 * Translates SDL events into engine events, which wait in a queue until `drain` takes them. Keys,
 * pad buttons and stick directions all go through `set`, which remembers what is held; the mouse
 * and fingers go through `point`, which remembers what is down. That memory filters out repeated
 * presses and ends without a beginning, and lets `releaseAll` and `unplug` end presses whose own
 * release may never come.
 */
#include "host/controls.h"

#include <SDL.h>

namespace host {
namespace {

using engine::Button;
using engine::Phase;
using engine::PointerEvent;
using engine::Vec2;

// By their place on the keyboard, so that they are the same keys in every layout.
const std::map<int, Button> kKeys{
    {SDL_SCANCODE_LEFT, Button::Left},     {SDL_SCANCODE_A, Button::Left},         {SDL_SCANCODE_RIGHT, Button::Right},
    {SDL_SCANCODE_D, Button::Right},       {SDL_SCANCODE_UP, Button::Up},          {SDL_SCANCODE_W, Button::Up},
    {SDL_SCANCODE_DOWN, Button::Down},     {SDL_SCANCODE_S, Button::Down},         {SDL_SCANCODE_SPACE, Button::Jump},
    {SDL_SCANCODE_Z, Button::Jump},        {SDL_SCANCODE_X, Button::Active},       {SDL_SCANCODE_E, Button::Active},
    {SDL_SCANCODE_ESCAPE, Button::Cancel}, {SDL_SCANCODE_AC_BACK, Button::Cancel},
};

const std::map<int, Button> kPadButtons{
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Button::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Button::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Button::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Button::Down},
    {SDL_CONTROLLER_BUTTON_A, Button::Jump},         {SDL_CONTROLLER_BUTTON_X, Button::Active},
    {SDL_CONTROLLER_BUTTON_BACK, Button::Cancel},    {SDL_CONTROLLER_BUTTON_START, Button::Start},
};

// Shares of a stick's travel. The gap between them keeps a stick at the threshold from chattering.
constexpr float kStickPress = 0.45f;
constexpr float kStickRelease = 0.35f;

// SDL's codes for these keys are the lower-case ASCII letters themselves. Other keys give '\0',
// but their press is still reported.
char letterOf(SDL_Keycode key) {
    return key >= SDLK_a && key <= SDLK_z ? static_cast<char>(key) : '\0';
}

} // namespace

void Controls::take(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize) {
    // Shares are measured from the top left, the screen from the lower left: (0.25, 0.25) on 800
    // by 600 pixels is (200, 450).
    const auto onScreen = [&](Vec2 share) { return Vec2(share.x, 1 - share.y) * screenSize; };
    // Dividing by the window's size first makes up for screens with more pixels than points.
    // Fingers skip this, as SDL gives them as shares already.
    const auto mouseAt = [&](int x, int y) { return onScreen(Vec2(x, y) / windowSize); };
    const auto finger = [&](Phase phase) {
        touch(event.tfinger.fingerId, phase, onScreen({event.tfinger.x, event.tfinger.y}));
    };

    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A key held down repeats its event, but counts as one press.
        if (event.key.repeat) break;
        if (event.type == SDL_KEYDOWN) events.push_back(engine::KeyEvent{letterOf(event.key.keysym.sym)});
        if (const auto key = kKeys.find(event.key.keysym.scancode); key != kKeys.end())
            set({Source::Kind::Key, key->first}, key->second, event.type == SDL_KEYDOWN);
        break;

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        point(PointerEvent::kMouse, event.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended,
              mouseAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: point(PointerEvent::kMouse, Phase::Moved, mouseAt(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: events.push_back(engine::WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}}); break;

    case SDL_FINGERDOWN: finger(Phase::Began); break;
    case SDL_FINGERMOTION: finger(Phase::Moved); break;
    case SDL_FINGERUP: finger(Phase::Ended); break;

    // Gamepads that are there from the start are announced in the same way.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    // Here and in the button and axis events, `which` is the gamepad's instance id; on its arrival
    // it is a device index.
    case SDL_CONTROLLERDEVICEREMOVED: unplug(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Reported for buttons missing from `kPadButtons` too, as with the keyboard's keys.
        if (event.type == SDL_CONTROLLERBUTTONDOWN) events.push_back(engine::KeyEvent{});
        if (const auto button = kPadButtons.find(event.cbutton.button); button != kPadButtons.end())
            set({Source::Kind::PadButton, button->first, event.cbutton.which}, button->second,
                event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        tilt(event.caxis.which, event.caxis.axis, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
        break;
    }
}

void Controls::releaseAll() {
    // Both loops go over copies, since `set` and `point` erase from the maps.
    for (const auto& [source, button] : std::map(held)) set(source, button, false);
    for (const auto& [id, position] : std::map(pointers)) point(id, Phase::Ended, position);
    // Fingers still on the glass are unknown from here on, so `touch` ignores them until they come
    // down again.
    fingerIds.clear();
}

void Controls::set(Source source, Button button, bool down) {
    // Sources are told apart, not buttons: holding the left arrow and A sends two presses of
    // `Button::Left`, and later two releases.
    const bool changed = down ? held.emplace(source, button).second : held.erase(source) > 0;
    if (changed) events.push_back(engine::ButtonEvent{button, down});
}

void Controls::tilt(int pad, int axis, float amount) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    const auto push = [&](Source::Kind way, Button button, float travel) {
        // At a travel of 0.4 a direction that is held stays held, but one that isn't doesn't
        // start.
        const Source source{way, axis, pad};
        set(source, button, travel > (held.contains(source) ? kStickRelease : kStickPress));
    };
    const bool sideways = axis == SDL_CONTROLLER_AXIS_LEFTX;
    // Each axis is two sources, one for each way. SDL's vertical axis grows downwards, so its low
    // end is up. A stick thrown across lets go of the low side before it presses the high one.
    push(Source::Kind::StickLow, sideways ? Button::Left : Button::Up, -amount);
    push(Source::Kind::StickHigh, sideways ? Button::Right : Button::Down, amount);
}

void Controls::unplug(int pad) {
    // Keys have -1 for their pad and so are left alone.
    for (const auto& [source, button] : std::map(held))
        if (source.pad == pad) set(source, button, false);
    if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(pad)) SDL_GameControllerClose(controller);
}

void Controls::point(int id, Phase phase, Vec2 position) {
    // The real end of a press that `releaseAll` has already ended is dropped here.
    if (phase == Phase::Ended && pointers.erase(id) == 0) return;
    // A mouse moving with no button down is reported but not remembered, so `pointers` holds only
    // what is pressed.
    if (phase == Phase::Began || pointers.contains(id)) pointers[id] = position;
    events.push_back(PointerEvent{id, phase, position});
}

void Controls::touch(std::int64_t finger, Phase phase, Vec2 position) {
    // Gives SDL's 64-bit finger ids small numbers. They are not used again: a finger that comes
    // back gets a new one.
    if (phase == Phase::Began) fingerIds[finger] = nextFingerId++;
    const auto known = fingerIds.find(finger);
    if (known == fingerIds.end()) return;
    point(known->second, phase, position);
    if (phase == Phase::Ended) fingerIds.erase(known);
}

} // namespace host
