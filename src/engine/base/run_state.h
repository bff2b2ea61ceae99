#pragma once

#include <functional>

namespace engine {

/// Names statics that belong to one run of the game. They go back to their first values when an engine stops, so one
/// process can run the game many times:
///
///     const engine::RunState kRunState{GameManager::firstPlay, GameManager::playTime};
///
/// A `Ref` to a scene object needs no mention: it empties by itself.
class RunState {
public:
    template <class... Statics>
    explicit RunState(Statics&... statics) {
        (onReset([&statics, first = statics] { statics = first; }), ...);
    }

    /// For a static that can't be copied.
    explicit RunState(void (*reset)()) { onReset(reset); }

    static void resetAll();

private:
    static void onReset(std::function<void()> reset);
};

} // namespace engine
