#include "host/sound_device.h"

#include "engine/base/log.h"
#include "host/clip_decoder.h"
#include "host/track_stream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <future>
#include <map>
#include <optional>

namespace host {
namespace {

using engine::Clip;
using engine::SoundCommand;

constexpr int kChannels = 48;
/// One-shots leave the first channels to the sources, so no burst of effects can keep the music from starting.
constexpr int kSourceChannels = 16;
constexpr int kBufferFrames = 512;
constexpr int kStopFade = 60; // milliseconds
/// Longer clips are tracks, which are streamed.
constexpr float kLongestKeptClip = 8; // seconds
/// An effect that hasn't been asked for in so many frames, a minute of play, is let go until it is next wanted.
constexpr std::uint64_t kIdleEffectFrames = 60 * 60;
/// What a streamed channel plays, over and over, for its effect to write the track into.
constexpr std::size_t kCarrierSamples = 4096;

/// Channels are mixed this many times too quietly, so their sum has room; the limiter brings it back up.
constexpr float kHeadroom = 2;
constexpr float kLimiterKnee = 0.7f;     // of full scale
constexpr float kLimiterCeiling = 0.97f; // of full scale

/// What each channel goes on with when its pass ends. Read by the audio thread.
std::array<std::atomic<Mix_Chunk*>, kChannels> followUps;

/// Called in the middle of mixing a buffer, so the next pass begins on the very next sample.
void playFollowUp(int channel) {
    if (Mix_Chunk* chunk = followUps[channel]) Mix_PlayChannel(channel, chunk, 0);
}

void limit(void*, Uint8* stream, int bytes) {
    constexpr float kFullScale = 32768, kRange = kLimiterCeiling - kLimiterKnee;
    for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
        float level = std::abs(sample * kHeadroom / kFullScale);
        if (level > kLimiterKnee) level = kLimiterKnee + kRange * std::tanh((level - kLimiterKnee) / kRange);
        sample = static_cast<Sint16>(std::copysign(level * kFullScale, sample));
    }
}

bool isTrack(const Clip* clip) {
    return clip && clip->length > kLongestKeptClip;
}

void playStream(int /*channel*/, void* samples, int bytes, void* stream) {
    static_cast<TrackStream*>(stream)->fill(
        std::span(static_cast<std::int16_t*>(samples), bytes / sizeof(std::int16_t)));
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume / kHeadroom, 0.f, 1.f) * MIX_MAX_VOLUME));
}

/// A clip on its way into memory, or already there.
class Decoding {
public:
    explicit Decoding(const Clip& clip) : work(std::async(std::launch::async, decodeClip, clip.file)) {}

    bool finished() {
        if (work.valid() && work.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            engine::log::guarded([&] { collect(); });
        return !work.valid();
    }

    /// Null until it has finished, and for good if it failed.
    Mix_Chunk* chunk() { return finished() ? mixChunk.get() : nullptr; }

    /// The frame in which it was last asked for.
    std::uint64_t wanted = 0;

private:
    void collect() {
        samples = work.get();
        mixChunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), std::span(samples).size_bytes()));
    }

    std::future<std::vector<std::int16_t>> work;
    std::vector<std::int16_t> samples;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> mixChunk{nullptr, Mix_FreeChunk};
};

} // namespace

/// Gives each sound a channel of the open device, and keeps the samples that the channels need.
class SoundDevice::Mixer {
public:
    Mixer() {
        Mix_AllocateChannels(kChannels);
        Mix_ChannelFinished(playFollowUp);
        Mix_SetPostMix(limit, nullptr);
    }

    ~Mixer() {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        for (auto& followUp : followUps) followUp = nullptr;
        streams = {};
    }

    void carryOut(const SoundCommand& command) {
        switch (command.kind) {
        case SoundCommand::Kind::Play: stop(command.source); return claim(0, kSourceChannels, command);
        case SoundCommand::Kind::Adjust: return adjust(command);
        case SoundCommand::Kind::Stop: return stop(command.source);
        case SoundCommand::Kind::OneShot: return addOneShot(command);
        }
    }

    void update() {
        for (int channel = 0; channel < kChannels; ++channel) feed(channel);
        forgetIdleClips();
        ++frame;
    }

    std::size_t heldClips() const { return decodings.size(); }

private:
    /// What is asked of one channel.
    struct Voice {
        int source = 0;
        /// Set until the clip has started.
        const Clip* waiting = nullptr;
        const Clip* thenLoop = nullptr;
        float volume = 0;
    };

    bool isFree(int channel) const {
        return !voices[channel].waiting && !voices[channel].thenLoop && !Mix_Playing(channel);
    }

    /// Frees what a silent channel streamed. The mixer's thread stopped asking for it as the channel fell silent, and
    /// taking the mixer's lock, as removing the channel's effects does, waits until that thread is done with it.
    void dropStream(int channel) {
        if (!streams[channel]) return;
        Mix_UnregisterAllEffects(channel);
        streams[channel].reset();
    }

    /// Takes a free channel in the range. When there is none, the sound is dropped.
    void claim(int first, int end, const SoundCommand& command) {
        for (int channel = first; channel < end; ++channel) {
            if (!isFree(channel)) continue;
            voices[channel] = {command.source, command.clip, command.thenLoop, command.volume};
            dropStream(channel);
            if (command.clip && (isTrack(command.clip) || isTrack(command.thenLoop)))
                streams[channel] = std::make_unique<TrackStream>(*command.clip, command.thenLoop);
            return;
        }
    }

    /// Copies of a clip that start together would only add up to a louder one.
    void addOneShot(const SoundCommand& command) {
        for (Voice& voice : std::span(voices).subspan(kSourceChannels)) {
            if (voice.waiting != command.clip) continue;
            voice.volume = std::max(voice.volume, command.volume);
            return;
        }
        claim(kSourceChannels, kChannels, command);
    }

    std::optional<int> channelOf(int source) const {
        const auto found = std::ranges::find(voices, source, &Voice::source);
        if (found == voices.end()) return std::nullopt;
        return static_cast<int>(found - voices.begin());
    }

    void adjust(const SoundCommand& command) {
        const std::optional<int> channel = channelOf(command.source);
        if (!channel) return;
        voices[*channel].volume = command.volume;
        voices[*channel].thenLoop = command.thenLoop;
        Mix_Volume(*channel, mixerVolume(command.volume));
    }

    void stop(int source) {
        const std::optional<int> channel = channelOf(source);
        if (!channel) return;
        voices[*channel] = {};
        followUps[*channel] = nullptr;
        // The mixer declines to fade a channel that is silent already.
        if (Mix_FadeOutChannel(*channel, kStopFade) == 0) Mix_HaltChannel(*channel);
    }

    void feed(int channel) {
        if (streams[channel]) return feedStream(channel, *streams[channel]);
        Voice& voice = voices[channel];
        Mix_Chunk* followUp = voice.thenLoop ? decodingOf(*voice.thenLoop).chunk() : nullptr;
        const bool goesOnByItself = followUps[channel].exchange(followUp) && !voice.waiting;
        if (goesOnByItself) return;

        // A loop also starts from here if it was not ready when the pass before it ended.
        const Clip* due = voice.waiting ? voice.waiting : voice.thenLoop;
        if (!due || Mix_Playing(channel) || !decodingOf(*due).finished()) return;
        voice.waiting = nullptr;
        Mix_Volume(channel, mixerVolume(voice.volume));
        if (Mix_Chunk* chunk = decodingOf(*due).chunk()) Mix_PlayChannel(channel, chunk, 0);
    }

    /// The stream itself goes on from one pass to the next.
    void feedStream(int channel, TrackStream& stream) {
        Voice& voice = voices[channel];
        stream.loopAfter(voice.thenLoop);
        if (voice.waiting) {
            if (Mix_Playing(channel) || !stream.ready()) return;
            voice.waiting = nullptr;
            Mix_Volume(channel, mixerVolume(voice.volume));
            // Registered first, so that not one buffer of the carrier's silence goes out alone.
            Mix_RegisterEffect(channel, playStream, nullptr, &stream);
            Mix_PlayChannel(channel, carrier.get(), -1);
        } else if (!Mix_Playing(channel)) {
            // Stopped, or faded out.
            dropStream(channel);
        } else if (stream.ended() && !voice.thenLoop) {
            Mix_HaltChannel(channel);
        }
    }

    Decoding& decodingOf(const Clip& clip) {
        Decoding& decoding = decodings.try_emplace(&clip, clip).first->second;
        decoding.wanted = frame;
        return decoding;
    }

    bool inUse(const Clip* clip, const Mix_Chunk* chunk) const {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (voices[channel].waiting == clip || voices[channel].thenLoop == clip) return true;
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
        }
        return false;
    }

    /// A track takes ten megabytes a minute, so it goes as soon as it falls silent. Effects stay while the place
    /// that plays them lasts: the next level's may be others.
    void forgetIdleClips() {
        for (auto entry = decodings.begin(); entry != decodings.end();) {
            auto& [clip, decoding] = *entry;
            const bool due = clip->length > kLongestKeptClip || frame - decoding.wanted > kIdleEffectFrames;
            const bool idle = due && decoding.finished() && !inUse(clip, decoding.chunk());
            entry = idle ? decodings.erase(entry) : std::next(entry);
        }
    }

    std::array<Voice, kChannels> voices;
    std::map<const Clip*, Decoding> decodings;
    std::uint64_t frame = 0;
    std::array<std::unique_ptr<TrackStream>, kChannels> streams;
    std::vector<std::int16_t> silence = std::vector<std::int16_t>(kCarrierSamples);
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> carrier{
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silence.data()), std::span(silence).size_bytes()), Mix_FreeChunk};
};

SoundDevice::SoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr,
                            /*allowed changes*/ 0) == 0)
        mixer = std::make_unique<Mixer>();
    else
        engine::log::warning("playing without sound: {}", SDL_GetError());
}

SoundDevice::~SoundDevice() {
    if (mixer) {
        mixer.reset();
        Mix_CloseAudio();
    }
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::size_t SoundDevice::heldClips() const {
    return mixer ? mixer->heldClips() : 0;
}

void SoundDevice::setPaused(bool paused) {
    if (!mixer) return;
    // The game pauses no channel of its own, so all of them go on again.
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

void SoundDevice::play(std::span<const SoundCommand> commands) {
    if (!mixer) return;
    for (const SoundCommand& command : commands) mixer->carryOut(command);
    mixer->update();
}

} // namespace host
