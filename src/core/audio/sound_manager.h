#pragma once

#include "core/audio/sound_data.h"
#include "engine/audio/audio_source.h"

/// Plays the effects, and keeps the player's music and sound switches.
class SoundManager {
public:
    SoundManager() { _instance = this; }
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void Init(const SoundData* soundData, engine::Ref<engine::AudioSource> source);

    bool CanPlaySound() const { return soundOn && _aui && _soundData; }
    void playAudioClip(const engine::Clip* clip, float volume = 1);
    /// The index chooses among the clips of "commonShoot".
    void effect(std::string_view name, int index = -1, float multiplier = 1);
    void effectByDistance(std::string_view name, engine::Ref<engine::Object> listener,
                          engine::Ref<engine::Object> source, int index = -1);
    void objectSound(std::string_view name, int index = -1, float multiplier = 1);
    void playCharacterSound(std::string_view name);
    void uiSound(std::string_view name);

    /// 1 up to `minDis` apart, falling to 0 over the next `maxDis`. 0 when either object is missing.
    static float volumeBetweenObj(engine::Ref<engine::Object> a, engine::Ref<engine::Object> b, float minDis,
                                  float maxDis);

    void ToggleMusic();
    void ToggleSound();
    /// The stored switches.
    static bool MusicOn();
    static bool SoundOn();
    /// Stores the switch and shows it in the HUD. Only the toggles change `musicOn` and `soundOn`.
    static void setMusic(bool on);
    static void setSound(bool on);

    static inline SoundManager* _instance = nullptr;
    bool musicOn = true;
    bool soundOn = true;

private:
    const engine::Clip* shootClip(int index) const;

    engine::Ref<engine::AudioSource> _aui;
    const SoundData* _soundData = nullptr;
};
