/*
 * Builds the services, runs them through each frame in a fixed order and shuts them down. `frame`
 * takes in time and input first, then scene changes, physics steps and updates, and removes
 * objects near the end. `draw` fills a list from the state that leaves. Losing the focus,
 * switching scenes and quitting each save the preferences.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/base/dice.h"
#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/base/run_state.h"
#include "engine/components.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/storage/disk.h"
#include "engine/storage/preferences.h"
#include "engine/ui/interface.h"

namespace engine {

/// Each may use those before it, up to its own end.
struct Engine::Services {
    explicit Services(EngineOptions& options)
        : device(std::move(options.device)), dice(options.seed), preferences(device.dataFolder),
          assets(std::move(options.assetRoots)), interface(std::move(options.openTypeface)) {}

    Device device;
    Clock clock;
    Dice dice;
    MainQueue mainQueue;
    Input input;
    Audio audio;
    Disk disk;
    Preferences preferences;
    Registry registry;
    Assets assets;
    Physics physics;
    ui::Interface interface;
    Stage stage;
    Scenes scenes;
};

Engine::Engine(EngineOptions options) : services(std::make_unique<Services>(options)) {
    listComponents(registry());
}

Engine::~Engine() {
    // The services are destroyed after this body, in reverse order, so components still have them
    // all while they hear of the end and are cleared.
    log::guarded([&] {
        quit();
        stage().clear();
    });
    RunState::resetAll();
}

void Engine::frame(float seconds, std::span<const InputEvent> events) {
    clock().beginFrame(seconds);
    input().beginFrame(events);
    mainQueue().runPosted();
    if (scenes().switchIfDue()) prefs().save();
    stage().startNewcomers();
    ui::interface().takePointers();
    input().serveCapture();

    // A frame may run no step, one or several, so movement in `FixedUpdate` must go by the step
    // and not by the frame's length.
    while (clock().nextStep()) {
        stage().callEach(FrameCall::FixedUpdate);
        physics().step(clock().step());
    }

    stage().callEach(FrameCall::Update);
    stage().advanceRoutines();
    stage().callEach(FrameCall::Animate);
    stage().callEach(FrameCall::LateUpdate);
    stage().destroyDue();
    audio().endFrame();
}

void Engine::draw(DrawList& list) {
    list.clear();
    list.time = clock().time();
    list.realTime = clock().realTime();
    list.scene = scenes().entered();
    ui::interface().draw(list.screen);
    drawWorld(list);
}

void Engine::setFocused(bool focused) {
    // A first call with true does nothing, as the engine starts out focused.
    if (std::exchange(hasFocus, focused) == focused) return;
    stage().broadcast([&](Component& component) { component.onApplicationPause(!focused); });
    if (!focused) prefs().save();
}

void Engine::quit() {
    // The flag is set before the broadcast, so a component that quits in reply doesn't start it
    // again, nor does the destructor after an earlier quit.
    if (std::exchange(hasQuit, true)) return;
    stage().broadcast([](Component& component) { component.onApplicationQuit(); });
    prefs().save();
}

} // namespace engine
