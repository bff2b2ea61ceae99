/*
 * Feeds made-up SDL events to the controls and reads the buttons, axes and pointers that come out.
 * Each test sends its events, then calls nextFrame(), which drains the controls into the input;
 * nothing sent shows in the input before that. releaseAll() stands for the loss of focus.
 */
#include "host/controls.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <functional>

namespace {

using engine::Button;
using engine::Vec2;

/// A window of 400 x 300 points on a display with two pixels to the point.
class ControlsTest : public testing::Test {
protected:
    void send(const SDL_Event& event) { controls.take(event, {400, 300}, {800, 600}); }
    void key(SDL_Scancode code, bool down) {
        send({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.scancode = code}}});
    }
    void tilt(SDL_GameControllerAxis axis, float amount) {
        send({.caxis = {.type = SDL_CONTROLLERAXISMOTION,
                        .which = 7,
                        .axis = static_cast<Uint8>(axis),
                        .value = static_cast<Sint16>(amount * SDL_JOYSTICK_AXIS_MAX)}});
    }
    // The reference is to the member, so a test may go on reading the same frame through input.
    const engine::Input& nextFrame() {
        input.beginFrame(controls.drain());
        return input;
    }

    host::Controls controls;
    engine::Input input;
};

TEST_F(ControlsTest, AButtonIsHeldUntilItsLastKeyIsUpOrTheFocusGoes) {
    key(SDL_SCANCODE_D, true);
    key(SDL_SCANCODE_RIGHT, true);
    key(SDL_SCANCODE_D, false);
    EXPECT_TRUE(nextFrame().held(Button::Right));

    controls.releaseAll();
    EXPECT_FALSE(nextFrame().held(Button::Right));

    // The old press's real end must not cancel a new press.
    key(SDL_SCANCODE_D, true);
    key(SDL_SCANCODE_RIGHT, false);
    EXPECT_TRUE(nextFrame().held(Button::Right));
}

TEST_F(ControlsTest, ThePadsStartIsItsOwnAndItsBackIsTheBackKeyAsEscapeIs) {
    const auto pad = [&](SDL_GameControllerButton button) {
        send({.cbutton = {.type = SDL_CONTROLLERBUTTONDOWN, .which = 7, .button = static_cast<Uint8>(button)}});
    };
    const struct {
        std::function<void()> press;
        Button meant;
    } cases[]{{[&] { pad(SDL_CONTROLLER_BUTTON_START); }, Button::Start},
              {[&] { pad(SDL_CONTROLLER_BUTTON_BACK); }, Button::Cancel},
              {[&] { key(SDL_SCANCODE_ESCAPE, true); }, Button::Cancel}};
    for (const auto& one : cases) {
        one.press();
        nextFrame();
        for (const Button button : {Button::Start, Button::Cancel})
            EXPECT_EQ(input.pressed(button), button == one.meant) << &one - cases;
        // Lets go before the next case, so that Escape counts as a new press of Cancel, although
        // the release and the press fall in one frame.
        controls.releaseAll();
    }
}

TEST_F(ControlsTest, AStickHasADeadZoneDoesNotChatterAndLetsGoWhenUnplugged) {
    // The order matters: 0.4 is not enough to push the stick over but is enough to hold it there,
    // and 0.3 lets it go.
    for (const auto& [amount, axis] : {std::pair{0.4f, 0}, {0.5f, 1}, {0.4f, 1}, {0.3f, 0}, {1.f, 1}, {-1.f, -1}}) {
        tilt(SDL_CONTROLLER_AXIS_LEFTX, amount);
        EXPECT_EQ(nextFrame().axis(engine::Axis::Horizontal), axis) << amount;
    }
    tilt(SDL_CONTROLLER_AXIS_LEFTY, -1);
    key(SDL_SCANCODE_SPACE, true);
    EXPECT_TRUE(nextFrame().held(Button::Up));

    // Both axes were left at -1, so Left and Up end with the pad; Jump comes from the keyboard and
    // stays.
    send({.cdevice = {.type = SDL_CONTROLLERDEVICEREMOVED, .which = 7}});
    EXPECT_FALSE(nextFrame().held(Button::Up) || input.held(Button::Left));
    EXPECT_TRUE(input.held(Button::Jump));
}

TEST_F(ControlsTest, PointersAreInPixelsFromTheLowerLeftAndEndWithTheFocus) {
    // Doubled to pixels and flipped, y 75 becomes 600 - 2 * 75 = 450. A finger's place is a share
    // of the window, so y 1 is its lower edge.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 75}});
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = -1, .x = 0.5f, .y = 1}});
    ASSERT_EQ(nextFrame().pointers().size(), 2u);
    EXPECT_EQ(input.mouse()->position, Vec2(200, 450));
    EXPECT_EQ(input.firstTouch()->position, Vec2(400, 0));

    controls.releaseAll();
    // Ended lasts one frame, and the pointers are gone in the next.
    EXPECT_EQ(nextFrame().mouse()->phase, engine::Phase::Ended);
    EXPECT_TRUE(nextFrame().pointers().empty());
}

} // namespace
