#pragma once

#include <functional>
#include <utility>

/// Brings the answers of outside services onto the main loop.
class MainThread {
public:
    static void RegisterMainThread();
    /// False on every thread until one has been registered.
    static bool IsMainThread();
    /// Runs the action now on the main thread; from any other it runs at the start of the next frame.
    static void Run(std::function<void()> action);

    /// Makes a callback for an outside service, which hands its arguments to `handler` through `Run`.
    template <class Handler>
    static auto callback(Handler handler) {
        return [handler = std::move(handler)](const auto&... arguments) { Run([=] { handler(arguments...); }); };
    }
};
