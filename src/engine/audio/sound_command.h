#pragma once

#include "engine/audio/clip.h"

namespace engine {

/// One thing for the sound device to do.
struct SoundCommand {
    enum class Kind {
        /// Starts `clip` on the source, in place of whatever that was playing.
        Play,
        /// Gives what the source is playing a new `volume` and `thenLoop`.
        Adjust,
        Stop,
        /// Plays `clip` to its end, beside everything else.
        OneShot,
    };

    Kind kind = Kind::OneShot;
    /// Tells the sources apart; 0 for a one-shot.
    int source = 0;
    const Clip* clip = nullptr;
    float volume = 1;
    /// What goes round and round once the current pass has ended: the same clip for a loop, another after an intro.
    const Clip* thenLoop = nullptr;
};

} // namespace engine
