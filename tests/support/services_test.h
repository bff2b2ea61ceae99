#pragma once

#include "support/fake_services.h"
#include "support/game_test.h"

/// The real game among fake outside services.
class ServicesTest : protected fake::World, public GameTest {
protected:
    /// Quits the running game, and gives the next one fresh services to be scripted.
    void stop();
    /// Starts the game on its title screen. `prepare` runs before the game has used anything.
    void start(const std::function<void()>& prepare = [] {});

    static void provideSettings(const std::string& yaml) { engine::assets().provide("data/settings.yaml", yaml); }
};
