#pragma once

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"

#include <gmock/gmock.h>

/// The folder that holds the programs, with `assets/` and `baked/` beside them.
std::filesystem::path buildFolder();

/// A folder that is removed with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

/// A running engine with no game in it. A logged error that the test doesn't take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    /// For a fixture that starts its own engine.
    explicit EngineTest(std::nullptr_t);
    ~EngineTest() override;

    /// With a data folder the player's files are kept there, and a game launched on it again finds them.
    static engine::EngineOptions defaultOptions(const std::filesystem::path& dataFolder = {});

    /// Enters a scene given as text, and runs its first frame.
    void loadScene(const std::string& yaml);
    void step(int frames = 1);
    void stepSeconds(float seconds);
    /// Delivered with the next frame.
    void send(const engine::InputEvent& event) { events.push_back(event); }
    // Each of these runs the frames that it needs.
    void touch(int finger, engine::Phase phase, engine::Vec2 pixel);
    void clickAt(engine::Vec2 pixel);
    /// Clicks the middle of that object of the interface, whatever may lie over it.
    void click(std::string_view name);
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }

    static engine::Object& object(std::string_view name) { return *engine::stage().findAny(name); }

    template <class T>
    static T& component(std::string_view objectName) {
        return *object(objectName).get<T>();
    }

private:
    std::vector<std::string> errors;
    std::vector<engine::InputEvent> events;
    engine::log::Listener listener;

protected:
    std::shared_ptr<engine::Engine> running;
};
