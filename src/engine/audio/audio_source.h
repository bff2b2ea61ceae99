#pragma once

#include "engine/audio/sound_command.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, and any number of one-shots. It keeps its own clock, on real time, so it answers the same
/// with and without a sound device.
class AudioSource : public Component {
public:
    static void describe(Type<AudioSource>& type);

    /// Starts `clip` from its beginning. A source that is switched off stays silent.
    void play();
    void stop();
    bool isPlaying() const;
    /// Seconds into the clip; 0 when not playing.
    float time() const;
    /// Plays a clip to its end at `volume` times the scale, whatever becomes of the source.
    void playOneShot(const Clip* shot, float volumeScale = 1);

    void onEnable() override;
    void lateUpdate() override;
    void onDisable() override { stop(); }

    /// What the next `play` starts.
    const Clip* clip = nullptr;
    float volume = 1;
    /// Turning it off lets the current pass finish.
    bool loop = false;
    bool playOnAwake = false;
    /// The clip that its owner will loop as soon as this one has run out. Told in advance, the device joins the two
    /// without a gap, which a `play` in the next frame could not.
    const Clip* upNext = nullptr;

private:
    double elapsed() const { return clock().realTime() - passStart; }
    const Clip* thenLoop() const { return loop ? started : upNext; }
    void send(SoundCommand::Kind kind);

    int id = 0;
    /// Stays set when the clip runs out; only `stop` clears it.
    const Clip* started = nullptr;
    double passStart = 0;
    bool ranOut = false;
    SoundCommand lastSent;
};

} // namespace engine
