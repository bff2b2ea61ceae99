#include "host/window.h"

#include "engine/base/log.h"
#include "host/sdl.h"

#include <SDL.h>

namespace host {
namespace {

constexpr engine::Cell kSmallest{640, 360}; // points
constexpr int kUsualRefreshRate = 60;       // frames per second

/// With no display SDL falls back on a driver that shows nothing. That is only wanted when it was asked for.
bool runningUnseen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

Window::Drivers::Drivers() {
    // The engine tells fingers from the mouse, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failInSdl("there is no display to open a window on");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine::log::warning("gamepads can't be used: {}", SDL_GetError());
}

Window::Drivers::~Drivers() {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, engine::Vec2 size)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    if (runningUnseen()) throw std::runtime_error("there is no display to open a window on");

    askForGles3();
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(size.x), static_cast<int>(size.y),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) failInSdl("the window can't be opened");
    SDL_SetWindowMinimumSize(window.get(), kSmallest.x, kSmallest.y);
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) failInSdl("OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(1);
    // Nothing is typed in this game, and an input method would keep held keys to itself.
    SDL_StopTextInput();
}

std::vector<engine::InputEvent> Window::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) take(event);
    return controls.drain();
}

bool Window::wait() {
    // While a gamepad is open SDL would wake every millisecond to read it, so it is left alone meanwhile. What it did
    // in the wait is read once the wait is over.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    SDL_Event event;
    const bool woken = SDL_WaitEvent(&event) != 0;
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "1");
    if (!woken) failInSdl("the window's events can't be waited for");
    take(event);
    return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
}

void Window::take(const SDL_Event& event) {
    // SDL only adds a request to quit when the last of its windows closes, and the renderer may keep a hidden one.
    const bool closes =
        event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                                   event.window.windowID == SDL_GetWindowID(window.get()));
    if (closes) {
        closing = true;
    } else if (event.type != SDL_WINDOWEVENT) {
        controls.take(event, points(), pixels());
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        hasFocus = true;
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        hasFocus = false;
        controls.releaseAll();
    }
}

void Window::present() {
    SDL_GL_SwapWindow(window.get());
}

engine::Vec2 Window::pixels() const {
    engine::Cell size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

engine::Vec2 Window::points() const {
    engine::Cell size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

bool Window::away() const {
    return !hasFocus || (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

} // namespace host
