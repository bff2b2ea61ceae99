#pragma once

#include "engine/base/device.h"
#include "engine/input/input.h"
#include "engine/ui/typeface.h"

#include <cstdint>
#include <memory>

namespace engine {

struct DrawList;

struct EngineOptions {
    /// The folders that hold assets and what was baked from them.
    std::vector<std::filesystem::path> assetRoots;
    DeviceFacts device;
    std::uint64_t seed = 0;
    /// How the host reads fonts.
    ui::TypefaceOpener openTypeface;
};

/// Holds the services together and runs them, one frame at a time. It knows no window and no game.
class Engine {
public:
    explicit Engine(EngineOptions options);
    /// Quits, takes every object down and finishes writing the player's files.
    ~Engine();

    void frame(float seconds, std::span<const InputEvent> events = {});
    /// Replaces what the list holds with the picture of the last frame.
    void draw(DrawList& list);
    /// Losing the focus is going to the background.
    void setFocused(bool focused);
    /// Tells the game that it is ending and saves. Only the first call counts.
    void quit();

private:
    struct Services;
    std::unique_ptr<Services> services;
    bool hasFocus = true;
    bool hasQuit = false;
};

} // namespace engine
