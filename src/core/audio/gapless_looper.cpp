/*
 * Loops a clip by fading between two sources that both play it. While the major one plays its
 * tail, the other starts from the top and gains the volume that the major loses. When the major
 * stops, they swap roles.
 */
#include "core/audio/gapless_looper.h"

void GaplessLooper::describe(engine::Type<GaplessLooper>& type) {
    type.field("audioSource", &GaplessLooper::audioSource)
        .field("clip", &GaplessLooper::clip)
        .field("cutTimeInPercent", &GaplessLooper::cutTimeInPercent)
        .field("volumeMaximum", &GaplessLooper::volumeMaximum);
}

void GaplessLooper::validate() const {
    if (!audioSource[0] || !audioSource[1]) throw std::runtime_error("needs two sources");
    if (!clip && !audioSource[0]->clip) throw std::runtime_error("needs a clip");
    // At 1 the tail would have no length, and update divides by it.
    if (cutTimeInPercent >= 1) throw std::runtime_error("cutTimeInPercent must be below 1");
}

void GaplessLooper::start() {
    if (clip) audioSource[0]->clip = audioSource[1]->clip = clip;
    const float totalLength = audioSource[0]->clip->length;
    cutTime = totalLength * cutTimeInPercent;
    tailTime = totalLength - cutTime;
    audioSource[0]->play();
}

void GaplessLooper::update() {
    if (!audioSource[majorSourceIndex]->isPlaying()) majorSourceIndex = 1 - majorSourceIndex;
    engine::AudioSource& major = *audioSource[majorSourceIndex];
    engine::AudioSource& other = *audioSource[1 - majorSourceIndex];

    // For a clip of 10 seconds cut at 0.8, the ratio is 1 up to second 8, 0.5 at second 9 and 0 at
    // the end.
    const float ratio = std::clamp(1 - (major.time() - cutTime) / tailTime, 0.f, 1.f);
    if (ratio != volumeRatio) {
        volumeRatio = ratio;
        major.volume = ratio * volumeMaximum;
        other.volume = (1 - ratio) * volumeMaximum;
    }
    if (volumeRatio < 1 && !other.isPlaying()) other.play();
}
