#pragma once

#include "host/draw_kind.h"

#include <SDL.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace host {

/// Shows the driver each kind of draw once, on a context of its own on another thread, so that the code that the
/// driver builds for it is in the driver's cache on disk before the renderer first draws that kind. On a machine that
/// has never run the game, the renderer's draw then takes that code from the cache in a few milliseconds, where it
/// would have spent 40 to 80 building it.
class DriverWarmup {
public:
    /// Needs the renderer's context to be current on this thread, and leaves it so. Where no second context can be
    /// made, it warms nothing and has finished at once.
    explicit DriverWarmup(std::vector<DrawKind> kinds);
    ~DriverWarmup();
    DriverWarmup(const DriverWarmup&) = delete;
    DriverWarmup& operator=(const DriverWarmup&) = delete;

    /// Once it has, its context is gone.
    bool finished();

private:
    class Stage;
    void run();

    std::vector<DrawKind> kinds;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::atomic<bool> done = false;
    std::atomic<bool> stopping = false;
    std::thread worker;
};

} // namespace host
