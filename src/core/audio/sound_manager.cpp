/*
 * Turns names into clips and volumes and plays them as one-shots on a single source. A name is
 * found in a table or sent to a record with its own volume; either way the clip ends up in
 * `playAudioClip`, which checks the sound switch, the source and the data. The switches are stored
 * in the preferences, which the static functions read and write directly, while the instance holds
 * copies that `Init` loads and the toggles flip.
 */
#include "core/audio/sound_manager.h"

#include "core/audio/music_player.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "ui/hud/ui_manager.h"

namespace {

constexpr const char* kMusicKey = "musicOn";
constexpr const char* kSoundKey = "soundOn";

constexpr float kFullVolumeDistance = 3.5f; // units
constexpr float kFadeDistance = 4;          // units
constexpr float kShootVolume = 0.6f;

/// A single clip of the sound data, under the name that callers know it by.
struct NamedClip {
    std::string_view name;
    // A pointer to a member, so the tables can be constants and still work with whichever
    // `SoundData` was given to `Init`.
    const engine::Clip* SoundData::*clip;
    float volume;
};

// "dashHit", "bugSpawn" and "commonShoot" are missing here because `effect` handles them before it
// searches.
constexpr NamedClip kEffects[] = {
    {"win", &SoundData::winSound, 1},
    {"boomSound", &SoundData::boomSound, 1},
    {"collect", &SoundData::collectSound, 1},
    {"checkPoint", &SoundData::checkPointSound, 0.5f},
    {"memoryStar", &SoundData::memoryStarSound, 1},
    {"die", &SoundData::dieSound, 1},
    {"godLeave", &SoundData::godLeaveSound, 0.9f},
    {"yellSound", &SoundData::yellSound, 0.9f},
};

constexpr NamedClip kObjectSounds[] = {
    {"mushroom", &SoundData::mushroomSound, 1.3f},
    {"attachIn", &SoundData::attachInSound, 0.7f},
    {"attachOut", &SoundData::attachOutSound, 0.25f},
    {"pressurePlate", &SoundData::pressurePlateSound, 0.5f},
};

constexpr NamedClip kCharacterSounds[] = {
    {"move", &SoundData::moveSound, 0.35f},
    {"onGround", &SoundData::onGroundSound, 0.7f},
    {"jump", &SoundData::jumpSound, 0.5f},
};

// The result points into the table itself, not into the span, so it stays valid after the call.
// Null means the name is not there.
const NamedClip* find(std::span<const NamedClip> table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &NamedClip::name);
    return found == table.end() ? nullptr : &*found;
}

void reportUnknown(std::string_view name) {
    engine::log::error("Sound not found: {}", name);
}

} // namespace

SoundManager::~SoundManager() {
    // A manager that has already been replaced must not clear its successor's pointer.
    if (_instance == this) _instance = nullptr;
}

void SoundManager::Init(const SoundData* soundData, engine::Ref<engine::AudioSource> source) {
    _soundData = soundData;
    _aui = source;
    musicOn = MusicOn();
    soundOn = SoundOn();
}

void SoundManager::playAudioClip(const engine::Clip* clip, float volume) {
    // Callers may pass a product of volumes as it is, since 0 or less plays nothing.
    if (volume > 0 && CanPlaySound()) _aui->playOneShot(clip, volume);
}

void SoundManager::effect(std::string_view name, int index, float multiplier) {
    // Guards the reads of `_soundData` below. It also means that an unknown name is reported only
    // when sound could have played.
    if (multiplier <= 0 || !CanPlaySound()) return;
    if (name == "dashHit")
        _soundData->dashHitSound.Play(multiplier);
    else if (name == "bugSpawn")
        _soundData->bugSound.Play(multiplier);
    else if (name == "commonShoot")
        playAudioClip(shootClip(index), kShootVolume * multiplier);
    else if (const NamedClip* named = find(kEffects, name))
        playAudioClip(_soundData->*named->clip, named->volume * multiplier);
    else
        reportUnknown(name);
}

const engine::Clip* SoundManager::shootClip(int index) const {
    const auto& clips = _soundData->shootSound;
    // The default index of -1 becomes 0, so a call without an index gets the first clip. An index
    // past the end gives null.
    index = std::max(index, 0);
    return index < std::ssize(clips) ? clips[index] : nullptr;
}

void SoundManager::effectByDistance(std::string_view name, engine::Ref<engine::Object> listener,
                                    engine::Ref<engine::Object> source, int index) {
    // Out of range the factor is 0, and `effect` returns before it looks at the name.
    effect(name, index, volumeBetweenObj(listener, source, kFullVolumeDistance, kFadeDistance));
}

void SoundManager::objectSound(std::string_view name, int /*index*/, float multiplier) {
    if (multiplier <= 0 || !CanPlaySound()) return;
    if (name == "fan")
        _soundData->fanSound.Play(multiplier);
    else if (name == "breakPlatform")
        _soundData->breakPlatformSound.Play(multiplier);
    else if (const NamedClip* named = find(kObjectSounds, name))
        playAudioClip(_soundData->*named->clip, named->volume * multiplier);
    else
        reportUnknown(name);
}

void SoundManager::playCharacterSound(std::string_view name) {
    const NamedClip* named = find(kCharacterSounds, name);
    // Unlike in `effect`, an unknown name is passed over without a report.
    if (named && CanPlaySound()) playAudioClip(_soundData->*named->clip, named->volume);
}

void SoundManager::uiSound(std::string_view name) {
    if (name == "clickSound" && CanPlaySound()) playAudioClip(_soundData->clickSound);
}

float SoundManager::volumeBetweenObj(engine::Ref<engine::Object> a, engine::Ref<engine::Object> b, float minDis,
                                     float maxDis) {
    if (!a || !b) return 0;
    // Measured on `xy()`, so depth plays no part.
    const float beyond = glm::distance(a->xy(), b->xy()) - minDis;
    if (beyond <= 0) return 1;
    // `maxDis` is the width of the fade, not its end. With 3.5 and 4, objects 5.5 apart are 2
    // beyond, which gives 1 - 2 / 4 = 0.5, and silence begins at 7.5. A `maxDis` of 0 fails the
    // test, so it is not divided by.
    return beyond < maxDis ? 1 - beyond / maxDis : 0;
}

void SoundManager::ToggleMusic() {
    musicOn = !musicOn;
    setMusic(musicOn);
}

void SoundManager::ToggleSound() {
    soundOn = !soundOn;
    setSound(soundOn);
}

bool SoundManager::MusicOn() {
    // With nothing stored the switch counts as on; a stored value other than 1 counts as off.
    return engine::prefs().getInt(kMusicKey, 1) == 1;
}

bool SoundManager::SoundOn() {
    return engine::prefs().getInt(kSoundKey, 1) == 1;
}

void SoundManager::setMusic(bool on) {
    engine::prefs().setInt(kMusicKey, on);
    // Must follow the write, because `updateVolme` reads the switch back from the preferences.
    if (MusicPlayer::_instance) MusicPlayer::_instance->updateVolme();
    if (UIManager::_instance) UIManager::_instance->updateMusic(on);
}

void SoundManager::setSound(bool on) {
    // There is no volume to refresh as there is for music: effects test `soundOn` as they start.
    engine::prefs().setInt(kSoundKey, on);
    if (UIManager::_instance) UIManager::_instance->updateSound(on);
}
