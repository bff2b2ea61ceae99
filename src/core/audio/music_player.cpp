/*
 * Drives one audio source by two means: a volume that steps towards a target, and clips that wait
 * their turn. A smooth change parks its clip until the volume reaches 0; a queued clip waits until
 * the source stops. Both end in `playMusic`, which empties both slots and aims the volume at 1.
 * Until `Init` supplies the source, `Update` and `playMusic` return at once.
 */
#include "core/audio/music_player.h"

#include "core/audio/sound_manager.h"
#include "engine/math/easing.h"

namespace {

constexpr float kFadeRate = 1; // of the full volume, per second

} // namespace

MusicPlayer::~MusicPlayer() {
    if (_instance == this) _instance = nullptr;
}

void MusicPlayer::Init(engine::Ref<engine::AudioSource> source, std::vector<const MusicData*> musicLists) {
    _instance = this;
    aui = source;
    lists = std::move(musicLists);
    // The source's own volume is the full level, so it is read before `updateVolme` overwrites it.
    if (aui) baseVolume = aui->volume;
    updateVolme();
}

void MusicPlayer::Update() {
    if (!aui) return;
    if (currentSmoothVolume != smoothTargetVolume) stepFade();
    if (nextMusic && !aui->isPlaying()) playMusic(nextMusic);
}

void MusicPlayer::stepFade() {
    // At a rate of 1, going from 1 to 0.25 takes 0.75 seconds.
    currentSmoothVolume = engine::moveTowards(currentSmoothVolume, smoothTargetVolume, kFadeRate * engine::deltaTime());
    aui->volume = musicUp ? currentSmoothVolume * baseVolume : 0;
    if (currentSmoothVolume == 0 && smoothTargetVolume == 0) leaveSilence();
}

void MusicPlayer::leaveSilence() {
    // Stopping first lets a fade to the track that was already playing bring it back like any other.
    aui->stop();
    if (targetMusicClip) playMusic(std::exchange(targetMusicClip, nullptr));
}

const engine::Clip* MusicPlayer::getMusic(int index, int chapter) const {
    if (index < 0 || index >= std::ssize(lists) || !lists[index]) return nullptr;
    // Chapters count from 1 and entries from 0: chapter 1 reads entry 0, and chapter 0 becomes -1,
    // which gives null.
    return lists[index]->GetMusic(chapter - 1);
}

void MusicPlayer::playMusic(const engine::Clip* clip) {
    if (!aui || (aui->isPlaying() && aui->clip == clip)) return;
    // `clip` is a copy of the pointer, so it survives this when `Update` passes `nextMusic`
    // itself.
    nextMusic = targetMusicClip = nullptr;
    smoothTargetVolume = 1;
    aui->clip = clip;
    aui->loop = true;
    aui->play();
}

void MusicPlayer::setNextMusic(int index, int chapter) {
    if (!aui) return;
    nextMusic = getMusic(index, chapter);
    aui->upNext = nextMusic;
    // A looping source would not stop by itself, and `Update` waits for the stop.
    aui->loop = false;
}

void MusicPlayer::smoothChangeMusic(int index, int chapter) {
    smoothChangeMusic(getMusic(index, chapter));
}

void MusicPlayer::smoothChangeMusic(const engine::Clip* clip) {
    targetMusicClip = clip;
    smoothTargetVolume = 0;
}

void MusicPlayer::ResetSmooth() {
    extraVolumeModifier = currentSmoothVolume = smoothTargetVolume = 1;
    updateVolme();
}

void MusicPlayer::SetExtraVolumeModifier(float modifier) {
    extraVolumeModifier = modifier;
    updateVolme();
}

void MusicPlayer::updateVolme() {
    // `stepFade` reuses this copy, so a changed preference is heard once this has run.
    musicUp = SoundManager::MusicOn();
    if (aui) aui->volume = musicUp ? extraVolumeModifier * currentSmoothVolume * baseVolume : 0;
}
