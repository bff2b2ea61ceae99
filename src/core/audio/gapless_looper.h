#pragma once

#include "engine/audio/audio_source.h"

/// Loops a clip that has no clean seam, by fading each pass into the next on a second source.
class GaplessLooper : public engine::Component {
public:
    static void describe(engine::Type<GaplessLooper>& type);

    void validate() const override;
    void start() override;
    void update() override;

private:
    std::array<engine::Ref<engine::AudioSource>, 2> audioSource;
    /// Without it the sources play their own.
    const engine::Clip* clip = nullptr;
    /// Where the crossfade begins, as a fraction of the clip's length.
    float cutTimeInPercent = 0.9f;
    float volumeMaximum = 1;

    float cutTime = 0;
    float tailTime = 0;
    int majorSourceIndex = 0;
    float volumeRatio = 1;
};
