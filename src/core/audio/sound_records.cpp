/*
 * Plays effects that carry their own volume, by sending a clip and the product of that volume and
 * the caller's scale to `SoundManager`, which applies the sound switch.
 */
#include "core/audio/sound_records.h"

#include "core/audio/sound_manager.h"
#include "engine/base/dice.h"

namespace {

// Each factor is tested by itself, since two negative ones would multiply to a positive volume.
bool audible(float volume, float volumeScale) {
    return volume > 0 && volumeScale > 0 && SoundManager::_instance;
}

} // namespace

void SingleSoundData::describe(engine::Type<SingleSoundData>& type) {
    type.field("_clip", &SingleSoundData::_clip).field("_volume", &SingleSoundData::_volume);
}

void SingleSoundData::Play(float volumeScale) const {
    if (audible(_volume, volumeScale)) SoundManager::_instance->playAudioClip(_clip, _volume * volumeScale);
}

void MultipleSoundData::describe(engine::Type<MultipleSoundData>& type) {
    type.field("_clips", &MultipleSoundData::_clips).field("_volume", &MultipleSoundData::_volume);
}

void MultipleSoundData::Play(float volumeScale) const {
    // An empty list has no index to draw, so it must leave before the random pick.
    if (_clips.empty() || !audible(_volume, volumeScale)) return;
    SoundManager::_instance->playAudioClip(_clips[engine::random().index(_clips.size())], _volume * volumeScale);
}
