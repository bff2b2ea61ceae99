#pragma once

#include "engine/audio/clip.h"
#include "engine/data/assets.h"

/// An effect with its own volume. In data, the clip's name alone will do.
struct SingleSoundData {
    static void describe(engine::Type<SingleSoundData>& type);

    void Play(float volumeScale = 1) const;

    const engine::Clip* _clip = nullptr;
    float _volume = 1;
};

/// Variants of an effect, of which one plays at random.
struct MultipleSoundData {
    static void describe(engine::Type<MultipleSoundData>& type);

    void Play(float volumeScale = 1) const;

    std::vector<const engine::Clip*> _clips;
    float _volume = 1;
};
