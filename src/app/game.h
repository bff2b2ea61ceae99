#pragma once

#include "engine/engine.h"

#include <future>
#include <optional>

namespace sdk {
struct Services;
}
namespace sdk::local {
class LocalServices;
}

/// How the outside services behave in a run.
struct ServiceOptions {
    /// A delay that makes a run repeatable and costs it no noticeable time.
    static constexpr int kRepeatableDelay = 2;

    /// When set, every answer comes this many frames later; otherwise from another thread, as soon as it can.
    std::optional<int> delayFrames;
    /// May put other services in the place of the local ones, before the game has used any.
    std::function<void(sdk::Services&)> replace;
};

/// The whole game on an engine, about to show its title screen. The window, `playtest` and the tests all run this.
class Game {
public:
    explicit Game(engine::EngineOptions options, const ServiceOptions& serviceOptions = {});
    /// Quits, and waits for the saves that quitting starts.
    ~Game();

    engine::Engine& engine() { return running; }
    sdk::local::LocalServices& services() { return *local; }

private:
    engine::Engine running;
    std::unique_ptr<sdk::local::LocalServices> local;
    /// Reads what the title is made of, while the window opens.
    std::shared_future<void> titleRead;
};
