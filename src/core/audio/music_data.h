#pragma once

#include "engine/audio/clip.h"
#include "engine/data/assets.h"

/// One kind of track, such as the level music, in its version for each chapter.
struct MusicData {
    static void describe(engine::Type<MusicData>& type) { type.field("clips", &MusicData::clips); }

    /// Null outside the list.
    const engine::Clip* GetMusic(int index) const {
        return index >= 0 && index < std::ssize(clips) ? clips[index] : nullptr;
    }

    std::vector<const engine::Clip*> clips;
};
