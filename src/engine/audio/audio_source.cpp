/*
 * Turns playing, stopping and changed settings into sound commands, and tells from the clock when
 * a clip has run out. send() keeps the last command, and lateUpdate() compares against it, so a
 * change is sent once. One-shots bypass this state.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

#include <cmath>

namespace engine {

using Kind = SoundCommand::Kind;

void AudioSource::describe(Type<AudioSource>& type) {
    type.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop);
}

void AudioSource::play() {
    if (!clip || !enabled() || !object().active()) return stop();
    // The device was already told to loop this clip next, so an Adjust is enough. This must be
    // worked out before `ranOut` is cleared and send() replaces `lastSent`.
    const bool deviceJoinsThem = ranOut && loop && clip == lastSent.thenLoop;
    started = clip;
    passStart = clock().realTime();
    ranOut = false;
    upNext = nullptr;
    send(deviceJoinsThem ? Kind::Adjust : Kind::Play);
}

void AudioSource::stop() {
    if (!started) return;
    started = upNext = nullptr;
    ranOut = false;
    send(Kind::Stop);
}

bool AudioSource::isPlaying() const {
    return started && !ranOut;
}

float AudioSource::time() const {
    if (!isPlaying()) return 0;
    return static_cast<float>(loop ? std::fmod(elapsed(), started->length)
                                   : std::min<double>(elapsed(), started->length));
}

void AudioSource::playOneShot(const Clip* shot, float volumeScale) {
    if (shot && enabled() && object().active())
        audio().send({.kind = Kind::OneShot, .clip = shot, .volume = volume * volumeScale});
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::lateUpdate() {
    if (!isPlaying()) return;
    ranOut = !loop && elapsed() >= started->length;
    // Drops whole passes, so that turning `loop` off later ends the current one: with length 2 and
    // 5 seconds elapsed, passStart moves by 4, leaving 1.
    if (loop) passStart += std::floor(elapsed() / started->length) * started->length;
    if (volume != lastSent.volume || thenLoop() != lastSent.thenLoop) send(Kind::Adjust);
}

void AudioSource::send(Kind kind) {
    if (id == 0) id = audio().newSourceId();
    lastSent = {kind, id, started, volume, thenLoop()};
    audio().send(lastSent);
}

} // namespace engine
