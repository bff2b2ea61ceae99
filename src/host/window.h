#pragma once

#include "host/controls.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace host {

/// The game's window, with an OpenGL ES 3 context that is current for as long as it exists.
class Window {
public:
    /// Throws when there is no display, or no window can be made on it.
    Window(const std::string& title, engine::Vec2 size);

    /// Takes in all that has happened to the window, and gives the player's part of it.
    std::vector<engine::InputEvent> poll();
    /// Sleeps until something happens to the window, and takes it in for the next `poll`. Gives whether the window's
    /// picture was lost and must be shown again.
    bool wait();
    /// Shows what was drawn, in step with the display where the driver can.
    void present();

    engine::Vec2 pixels() const;
    /// The frames per second of the display that it is on.
    int refreshRate() const;
    /// It has lost the focus, or is minimized or hidden: the player has turned to something else.
    bool away() const;
    /// It was closed, or the program got SIGINT or SIGTERM.
    bool closed() const { return closing; }

private:
    /// Keeps SDL's video and gamepads running.
    struct Drivers {
        Drivers();
        ~Drivers();
    };

    void take(const SDL_Event& event);
    engine::Vec2 points() const;

    Drivers drivers;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    Controls controls;
    bool hasFocus = true;
    bool closing = false;
};

} // namespace host
