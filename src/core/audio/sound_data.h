/*
 * Holds the effects in three forms: bare clips, records that carry a volume and play themselves,
 * and a list picked by index. `SoundManager` keeps a const pointer to this data and reads it
 * whenever it plays something.
 */
#pragma once

#include "core/audio/sound_records.h"

/// The effects that `SoundManager` plays by name.
struct SoundData {
    static void describe(engine::Type<SoundData>& type);

    // The bare clips get their volume from the tables in `SoundManager`, except `clickSound`,
    // which plays at the default of 1.
    const engine::Clip* onGroundSound = nullptr;
    const engine::Clip* moveSound = nullptr;
    const engine::Clip* jumpSound = nullptr;
    const engine::Clip* dieSound = nullptr;
    const engine::Clip* winSound = nullptr;
    const engine::Clip* memoryStarSound = nullptr;
    const engine::Clip* checkPointSound = nullptr;
    const engine::Clip* godLeaveSound = nullptr;
    const engine::Clip* boomSound = nullptr;
    const engine::Clip* yellSound = nullptr;
    const engine::Clip* collectSound = nullptr;
    const engine::Clip* mushroomSound = nullptr;
    const engine::Clip* attachInSound = nullptr;
    const engine::Clip* attachOutSound = nullptr;
    const engine::Clip* pressurePlateSound = nullptr;
    const engine::Clip* clickSound = nullptr;
    SingleSoundData doorTrapSound;
    SingleSoundData fanSound;
    SingleSoundData dashHitSound;
    MultipleSoundData breakPlatformSound;
    MultipleSoundData bugSound;
    /// One for each chapter.
    std::vector<const engine::Clip*> shootSound;
};
