#include "host/gl_renderer.h"
#include "host/window.h"
#include "support/engine_test.h"

#include <SDL.h>
#include <sys/resource.h>

#include <atomic>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// With the game's assets, which the renderer reads its list of draws from.
class WindowTest : public EngineTest {};

// The renderer's warm-up keeps a hidden window of its own, so closing the game's window is its last window's close.
TEST_F(WindowTest, ClosingItEndsTheGameWhileTheRendererKeepsAWindowOfItsOwn) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    {
        host::Window window("Lanternpaw", {64, 64});
        const host::Renderer renderer(host::Renderer::Loading::Streamed);
        window.poll();
        ASSERT_FALSE(window.closed());

        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        close.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&close);
        window.poll();
        EXPECT_TRUE(window.closed());
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

/// Only under a real display, which `WindowTests.UnderARealDisplay` gives it: the offscreen driver can't sleep on its
/// events, and wakes every millisecond whatever is open.
class RealWindowTest : public EngineTest {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "there is no display";
    }

    /// How often this thread has gone to sleep and been woken.
    static long wakeUps() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_nvcsw;
    }
};

TEST_F(RealWindowTest, AnOpenGamepadDoesNotKeepWakingTheWait) {
    host::Window window("Lanternpaw", {640, 360});
    const int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(pad, 0) << SDL_GetError();
    window.poll();
    ASSERT_TRUE(SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(pad)));

    std::atomic<bool> called = false;
    const std::jthread caller([&] {
        std::this_thread::sleep_for(1s);
        called = true;
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    });
    const long before = wakeUps();
    while (!called) window.wait();
    // Reading the pad all the while, it wakes a thousand times.
    EXPECT_LT(wakeUps() - before, 100);

    // And the pad is read again after it. The window has no focus with no window manager, which would hide the press.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(pad)),
                                 SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // The first poll after a wait only takes the mark that SDL left in its queue.
    std::vector<engine::InputEvent> frames = window.poll();
    std::ranges::move(window.poll(), std::back_inserter(frames));
    EXPECT_THAT(frames, testing::Contains(testing::VariantWith<engine::ButtonEvent>(
                            testing::Field(&engine::ButtonEvent::button, engine::Button::Jump))));
    SDL_JoystickDetachVirtual(pad);
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

} // namespace
