#pragma once

#include "playtest/route/moves.h"

#include <filesystem>

namespace playtest {

/// Saves a picture of the screen.
using Photographer = std::function<void(const std::filesystem::path& file)>;

/// One line of a route, read and ready to be played.
struct Step {
    /// What a step has to work with.
    struct Context {
        Hands& hands;
        const Photographer& photographer;
        /// Null for the last step.
        const Step* next;
    };
    using Play = std::function<engine::Routine(const Context&)>;

    /// Throws a `StepError` for a line that is no step.
    static Step read(Words words);

    Play play;
    /// Seconds after which it has failed. A step that only counts frames has none.
    std::optional<float> timeLimit = 30;
    /// A death during it doesn't fail the route.
    bool mayDie = false;
    /// Where it jumps to, for a run before it that should not stop.
    std::optional<Place> leap;
    /// "file:line: text"
    std::string label;
};

} // namespace playtest
