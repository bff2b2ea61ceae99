#pragma once

#include "engine/audio/sound_command.h"

#include <cstddef>
#include <memory>
#include <span>

namespace host {

/// Carries out the engine's sound commands. Where the machine has no sound, it does nothing. One may exist at a time.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();

    bool isOpen() const { return mixer != nullptr; }
    /// To be called every frame, even with no commands: clips are decoded in the background and start when ready.
    void play(std::span<const engine::SoundCommand> commands);
    /// Holds every sound where it is, or lets them all go on from there.
    void setPaused(bool paused);
    /// How many clips are decoded in memory, or on their way there.
    std::size_t heldClips() const;

private:
    class Mixer;
    std::unique_ptr<Mixer> mixer;
};

} // namespace host
