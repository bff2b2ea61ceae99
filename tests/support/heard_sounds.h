#pragma once

#include "engine/audio/audio.h"

/// Notes every clip that starts for as long as it exists.
class HeardSounds : public engine::Tracked {
public:
    HeardSounds() {
        engine::audio().sent.add(*this, [this](const engine::SoundCommand& command) {
            using Kind = engine::SoundCommand::Kind;
            if (command.kind != Kind::Play && command.kind != Kind::OneShot) return;
            names.push_back(command.clip->name);
            lastVolume = command.volume;
        });
    }

    /// The names of the clips since the last call, in order.
    std::vector<std::string> take() { return std::exchange(names, {}); }

    float lastVolume = 0;

private:
    std::vector<std::string> names;
};
