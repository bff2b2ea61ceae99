#pragma once

#include "core/audio/music_data.h"
#include "engine/audio/audio_source.h"

/// Plays one track at a time, with fades and a queued follow-up.
class MusicPlayer {
public:
    /// The music indexes: places in the game data's music lists.
    static constexpr int kMenu = 0, kLevel = 1, kBossLoop = 2, kBossIntro = 3;

    MusicPlayer() = default;
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    void Init(engine::Ref<engine::AudioSource> source, std::vector<const MusicData*> musicLists);
    /// Steps the fade, on scaled time, and starts the queued track when it is due.
    void Update();

    /// Null when there is no such index or chapter.
    const engine::Clip* getMusic(int index, int chapter) const;
    /// Loops the clip, unless it is playing already. Null stops the music.
    void playMusic(const engine::Clip* clip);
    void changeMusic(int index, int chapter) { playMusic(getMusic(index, chapter)); }
    /// Lets the current track finish its pass, then loops this one.
    void setNextMusic(int index, int chapter);
    /// Fades out, then fades that track in. With index -1 the music stops.
    void smoothChangeMusic(int index, int chapter);
    void smoothChangeMusic(const engine::Clip* clip);

    void startFadeIn(float volume) { smoothTargetVolume = volume; }
    void startFadeOut(float volume) { smoothTargetVolume = volume; }
    /// Back to full volume at once.
    void ResetSmooth();
    void SetExtraVolumeModifier(float modifier);
    /// Applies the stored music switch, the fade and the extra modifier.
    void updateVolme();

    bool HasMusic() const { return aui && aui->clip; }
    bool HasNextMusic() const { return nextMusic != nullptr; }
    bool NotFinished() const { return aui && aui->isPlaying(); }

    static inline MusicPlayer* _instance = nullptr;
    float smoothTargetVolume = 1;

private:
    void stepFade();
    void leaveSilence();

    engine::Ref<engine::AudioSource> aui;
    std::vector<const MusicData*> lists;
    float baseVolume = 1;
    float extraVolumeModifier = 1;
    float currentSmoothVolume = 1;
    bool musicUp = true;
    /// What follows the fade-out.
    const engine::Clip* targetMusicClip = nullptr;
    const engine::Clip* nextMusic = nullptr;
};
