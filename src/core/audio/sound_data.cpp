/*
 * Binds the clips, the effect records and the list of shots to the names they have in the data.
 * `SoundManager` then reads the members, under play names of its own: `winSound` is played as
 * "win", for example.
 */
#include "core/audio/sound_data.h"

void SoundData::describe(engine::Type<SoundData>& type) {
    // Each string is a key of its own, so renaming a member here does not rename it in the data.
    // The plain clips bring no volume with them; the records from `doorTrapSound` to `bugSound`
    // describe theirs in their own types.
    type.field("onGroundSound", &SoundData::onGroundSound)
        .field("moveSound", &SoundData::moveSound)
        .field("jumpSound", &SoundData::jumpSound)
        .field("dieSound", &SoundData::dieSound)
        .field("winSound", &SoundData::winSound)
        .field("memoryStarSound", &SoundData::memoryStarSound)
        .field("checkPointSound", &SoundData::checkPointSound)
        .field("godLeaveSound", &SoundData::godLeaveSound)
        .field("boomSound", &SoundData::boomSound)
        .field("yellSound", &SoundData::yellSound)
        .field("collectSound", &SoundData::collectSound)
        .field("mushroomSound", &SoundData::mushroomSound)
        .field("attachInSound", &SoundData::attachInSound)
        .field("attachOutSound", &SoundData::attachOutSound)
        .field("pressurePlateSound", &SoundData::pressurePlateSound)
        .field("clickSound", &SoundData::clickSound)
        .field("doorTrapSound", &SoundData::doorTrapSound)
        .field("fanSound", &SoundData::fanSound)
        .field("dashHitSound", &SoundData::dashHitSound)
        .field("breakPlatformSound", &SoundData::breakPlatformSound)
        .field("bugSound", &SoundData::bugSound)
        .field("shootSound", &SoundData::shootSound);
}
