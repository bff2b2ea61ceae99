#pragma once

#include "app/game.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "world/cat/player_platformer_controller.h"

/// The real game on a fresh save, just past its title screen.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Quits the running game, if any, and starts another, which is on its title screen when this returns.
    void launch(engine::EngineOptions options = defaultOptions(), const ServiceOptions& services = withoutAds());
    /// The local services less the ad networks, so that no card breaks into a test that is about something else.
    static ServiceOptions withoutAds();
    /// Starts the game as a player does, but stops short of the first scene.
    void passTitle();

    /// Enters a level given as the text of its file, less `base: level`, and lets the cat settle. Its name decides its
    /// chapter, and it takes the place of the real level of that name; so use each name once in a test.
    void loadLevel(const std::string& yaml, const std::string& name = "level1-2");
    /// The same without entering it, for a level that the game will go on to.
    static void provideLevel(const std::string& yaml, const std::string& name);
    /// Runs until the condition holds, and gives whether it did in time.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Runs until a scene has been entered, and gives its name; "" when none is in time.
    std::string nextScene(float seconds = 10);

    void press(engine::Button button) { send(engine::ButtonEvent{button, true}); }
    void release(engine::Button button) { send(engine::ButtonEvent{button, false}); }
    void hold(engine::Button button, int frames);
    void tap(engine::Button button) { hold(button, 1); }
    /// Holds left or right until the cat has got that far, or has died or won.
    void runTo(float x);

    static PlayerPlatformerController& cat() { return *PlayerPlatformerController::_instance; }
};
