#pragma once

#include "engine/audio/sound_command.h"
#include "engine/base/event.h"
#include "engine/base/service.h"

#include <span>
#include <utility>
#include <vector>

namespace engine {

/// Gathers each frame's sound commands for the host.
class Audio : public Service<Audio> {
public:
    /// All that was sent up to the end of the last frame, since the end of the one before.
    std::span<const SoundCommand> commands() const { return finished; }

    int newSourceId() { return ++sources; }
    void send(const SoundCommand& command) {
        gathering.push_back(command);
        sent(command);
    }
    void endFrame() { finished = std::exchange(gathering, {}); }

    Event<const SoundCommand&> sent;

private:
    std::vector<SoundCommand> gathering;
    std::vector<SoundCommand> finished;
    int sources = 0;
};

inline Audio& audio() {
    return Audio::current();
}

} // namespace engine
