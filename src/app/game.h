#pragma once

#include "engine/engine.h"

/// The whole game on an engine, about to show its title screen. The window, `playtest` and the tests all run this.
class Game {
public:
    explicit Game(engine::EngineOptions options);

    engine::Engine& engine() { return running; }

private:
    engine::Engine running;
};
