/*
 * Plays sound commands through the real mixer into a raw file and compares what was written with
 * the decoded clips, by sample or by loudness. `begin` opens the device with the first commands
 * and waits for sound, `send` and `run` add commands and let the file grow, and `recorded` reads
 * it back without its leading silence. The environment that picks the file driver must be set
 * before the device opens, so the fixture sets it on construction and leaves the device empty
 * until then.
 */
#include "engine/data/assets.h"
#include "engine/storage/files.h"
#include "host/clip_decoder.h"
#include "host/sound_device.h"
#include "support/engine_test.h"

#include <SDL_mixer.h>

#include <cstring>
#include <thread>

namespace {

using engine::Clip;
using engine::SoundCommand;
using Kind = SoundCommand::Kind;
using Samples = std::vector<std::int16_t>;

// Counts both channels, so a length in seconds times this is an index into interleaved samples,
// not into frames.
constexpr int kSamplesPerSecond = host::kSampleRate * host::kStereo;

Samples toSamples(const void* bytes, std::size_t size) {
    Samples samples(size / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes, samples.size() * sizeof(std::int16_t));
    return samples;
}

// Full scale is 0 dB and half of it, 16384, about -6. Pure silence gives minus infinity, which
// still passes the checks for less than -90.
double decibels(double level) {
    return 20 * std::log10(level / 32768);
}

// The negation is done in `int`, so a sample of -32768 counts as 32768 and doesn't overflow. The
// samples must not be empty.
double peakDb(std::span<const std::int16_t> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return decibels(std::max<int>(-low, high));
}

double rmsDb(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    return decibels(std::sqrt(sum / samples.size()));
}

/// The real mixer, on the SDL driver that writes to a file.
class SoundDeviceTest : public EngineTest {
protected:
    SoundDeviceTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }

    ~SoundDeviceTest() override {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
    }

    static const Clip* clip(const std::string& name) { return &engine::assets().get<Clip>(name); }

    static Samples samplesOf(const Clip* clip) { return host::decodeClip(clip->file); }

    /// Opens the device with these commands, and returns once it is sounding.
    void begin(const std::vector<SoundCommand>& commands) {
        device.emplace().play(commands);
        ASSERT_TRUE(device->isOpen());
        while (recorded().empty()) idle();
    }

    void send(const SoundCommand& command) { device->play({&command, 1}); }

    /// Lets the device write that much more.
    void run(float seconds) {
        // Counts bytes written rather than time on the clock, since the driver's delay of 1 ms
        // lets the file grow at its own pace.
        const auto goal = std::filesystem::file_size(recording) + seconds * kSamplesPerSecond * sizeof(std::int16_t);
        while (std::filesystem::file_size(recording) < goal) idle();
    }

    /// From the first frame that isn't silent.
    Samples recorded() const {
        const std::string bytes = engine::readFile(recording).value();
        const std::size_t frameSize = host::kStereo * sizeof(std::int16_t);
        // If all is zero the search finds nothing and `min` gives the size, so whole frames of
        // silence come back empty, which `begin` waits on. Otherwise the start is rounded down to
        // a frame: with frames of 4 bytes, a first sound at byte 4103 starts at 4100, which keeps
        // left and right in their places.
        const std::size_t start = std::min(bytes.find_first_not_of('\0'), bytes.size()) / frameSize * frameSize;
        return toSamples(bytes.data() + start, bytes.size() - start);
    }

    /// The recording begins with these clips, sample for sample, but for the rounding of the mix.
    void expectRecorded(std::initializer_list<const Clip*> clips) const { expectHeard(recorded(), clips); }

    static void expectHeard(const Samples& heard, std::initializer_list<const Clip*> clips) {
        // Runs on from clip to clip, so even one extra sample at a seam shifts all that follows.
        // Sound after the last clip isn't looked at, and a recording that is too short throws from
        // `at`.
        std::size_t at = 0;
        for (const Clip* expected : clips)
            for (const std::int16_t sample : samplesOf(expected))
                ASSERT_LE(std::abs(heard.at(at++) - sample), 2) << expected->name << " at " << at;
    }

    void idle() {
        device->play({});
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    // The order matters: the path is built from the folder, and the device, being last, is
    // destroyed first, while its file's folder is still there.
    TemporaryFolder folder;
    const std::filesystem::path recording = folder.path / "sound.raw";
    std::optional<host::SoundDevice> device;
};

TEST_F(SoundDeviceTest, AnIntroRunsIntoItsLoopWhichGoesRoundWithNoGap) {
    const Clip* intro = clip("music/boss-intro-2");
    const Clip* loop = clip("effects/charge-loop");
    begin({{Kind::Play, 1, intro, 1, intro}, {Kind::Adjust, 1, intro, 1, loop}});
    // Half a loop more than is compared, so that two whole rounds are sure to be in the file.
    run(intro->length + 2.5f * loop->length);
    expectRecorded({intro, loop, loop});
}

TEST_F(SoundDeviceTest, APauseHoldsTheMusicWhereItIsAndItGoesOnFromThere) {
    const Clip* intro = clip("music/boss-intro-2");
    begin({{Kind::Play, 1, intro, 1}});
    run(1);
    // The window's loop plays nothing while the game stands still.
    device->setPaused(true);
    const auto goal = std::filesystem::file_size(recording) + 2 * kSamplesPerSecond * sizeof(std::int16_t);
    while (std::filesystem::file_size(recording) < goal) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    device->setPaused(false);
    run(intro->length);

    Samples heard = recorded();
    const Samples expected = samplesOf(intro);
    // Two seconds were written during the pause, so one full second of zeros is found even if the
    // music stopped a little late. Had it played on, such a stretch could come only after its end,
    // or not at all, and the check below fails either way.
    const auto silence = std::ranges::search(heard, Samples(kSamplesPerSecond, 0));
    ASSERT_LT(static_cast<std::size_t>(silence.begin() - heard.begin()), expected.size())
        << "the music went on through the pause";
    const auto end = std::find_if(silence.begin(), heard.end(), [](std::int16_t sample) { return sample != 0; });
    heard.erase(silence.begin(), end);
    expectHeard(heard, {intro});
}

TEST_F(SoundDeviceTest, ASourceFollowsItsVolumeAndStops) {
    const Clip* hum = clip("effects/charge-loop");
    const auto levelAfter = [&](const SoundCommand& command) {
        send(command);
        // Only the last second is measured; the half second before it leaves time for the change
        // to take effect.
        run(1.5f);
        const Samples heard = recorded();
        return rmsDb(std::span(heard).last(kSamplesPerSecond));
    };
    begin({{Kind::Play, 1, hum, 1, hum}});
    const double full = rmsDb(samplesOf(hum));
    // A quarter of the amplitude is 20 * log10(0.25), about -12 dB; 1.3 times is about +2.3, so
    // volumes above 1 must really amplify.
    EXPECT_NEAR(levelAfter({Kind::Adjust, 1, hum, 0.25f, hum}), full - 12, 0.5);
    EXPECT_NEAR(levelAfter({Kind::Play, 1, hum, 1.3f, hum}), full + 2.3, 0.5);
    send({Kind::Stop, 1});
    while (Mix_FadingChannel(0) == MIX_FADING_OUT || Mix_FadingChannel(1) == MIX_FADING_OUT) idle();
    // Adjusting a stopped source must not start it again.
    EXPECT_LT(levelAfter({Kind::Adjust, 1, hum, 1, hum}), -90);
}

TEST_F(SoundDeviceTest, ManyLoudEffectsTogetherDoNotClip) {
    std::vector<SoundCommand> commands;
    for (const char* name : {"boom", "cannon", "crusher", "yell", "thunder", "dash-hit", "bite", "strike", "win"})
        commands.push_back({Kind::OneShot, 0, clip(std::string("effects/") + name), 2});
    begin(commands);
    run(3);
    // The same effects again, now one call each, so the limit must hold across calls as well as
    // within one.
    for (const SoundCommand& command : commands) send(command);
    run(2);
    // Clipped samples would peak at about 0 dB. The lower bound makes sure that the mix isn't kept
    // from clipping by being made quiet.
    EXPECT_THAT(peakDb(recorded()), testing::AllOf(testing::Gt(-3), testing::Lt(-0.2)));
}

TEST_F(SoundDeviceTest, CopiesOfAnEffectInOneFrameSoundAsOne) {
    const Clip* hum = clip("effects/charge-loop");
    // The loudest copy is in the middle, so keeping the first, keeping the last or adding them up
    // to 2.2 would each fail the comparison at volume 1.
    begin({{Kind::OneShot, 0, hum, 0.5f}, {Kind::OneShot, 0, hum, 1}, {Kind::OneShot, 0, hum, 0.7f}});
    run(hum->length + 0.5f);
    expectRecorded({hum});
}

TEST_F(SoundDeviceTest, ATrackPlayedOnceEndsInSilenceAndLetsItsChannelGo) {
    const Clip* intro = clip("music/boss-intro-2");
    begin({{Kind::Play, 1, intro, 1}});
    run(intro->length + 0.5f);
    expectRecorded({intro});
    const Samples heard = recorded();
    EXPECT_LT(rmsDb(std::span(heard).last(kSamplesPerSecond / 4)), -90);
    // -1 asks about all channels at once.
    EXPECT_FALSE(Mix_Playing(-1));
}

TEST_F(SoundDeviceTest, AnEffectLeftUnplayedForAMinuteIsLetGoAndStillPlaysWhenNextAsked) {
    const Clip* win = clip("effects/win");
    const Clip* hum = clip("effects/charge-loop");
    begin({{Kind::OneShot, 0, win}, {Kind::Play, 1, hum, 1, hum}});
    run(win->length + 0.5f);
    constexpr int kMinuteOfFrames = 60 * 60;
    // No sleep here: the minute is counted in calls to `play`, 3601 of them, not in time.
    for (int frame = 0; frame <= kMinuteOfFrames; ++frame) device->play({});
    // A busy machine may not have let the mixer finish with the effect yet; more frames unplayed change nothing.
    for (int frame = 0; device->heldClips() > 1 && frame < kMinuteOfFrames; ++frame) idle();
    // The loop is still sounding, so it stays.
    EXPECT_EQ(device->heldClips(), 1);

    send({Kind::Stop, 1});
    while (Mix_Playing(-1)) idle();
    // What the mixer had made before it stopped may still be on its way to the file.
    run(0.25f);
    // The recording's first sound stays where it is as the file grows, so this index still holds
    // in later readings.
    const std::size_t before = recorded().size();
    send({Kind::OneShot, 0, win});
    // Lined up where each is first clearly audible, as the quietest samples may round away in the mix.
    const auto sounding = [](auto from, auto end) {
        return std::find_if(from, end, [](std::int16_t sample) { return std::abs(sample) > 100; });
    };
    // It sounds once the mixer takes it up, which on a busy machine may be a while; then it plays whole.
    for (Samples heard = recorded(); sounding(heard.begin() + before, heard.end()) == heard.end(); heard = recorded())
        run(0.1f);
    run(win->length + 0.5f);
    const Samples heard = recorded();
    const Samples expected = samplesOf(win);
    const auto start = sounding(heard.begin() + before, heard.end());
    const auto first = sounding(expected.begin(), expected.end());
    // Keeps the loop below from reading past the end of the recording.
    ASSERT_GE(heard.end() - start, expected.end() - first);
    for (auto at = first; at != expected.end(); ++at) ASSERT_LE(std::abs(start[at - first] - *at), 2) << at - first;
}

TEST_F(SoundDeviceTest, ADamagedClipIsReportedOnceAndTheRestPlaysOn) {
    const Clip damaged{"effects/damaged", folder.path / "damaged.ogg", 1};
    const Clip damagedTrack{"music/damaged", damaged.file, 60};
    // Only the mark that opens an Ogg page, with no stream after it.
    engine::replaceFile(damaged.file, "OggS");
    // Both damaged clips name themselves as what follows, yet each may be reported only once. The
    // effect is what ends the wait in `begin`, as nothing else here can sound.
    begin({{Kind::Play, 1, &damaged, 1, &damaged},
           {Kind::Play, 2, &damagedTrack, 1, &damagedTrack},
           {Kind::OneShot, 0, clip("effects/win")}});
    run(2);
    const auto reported = testing::HasSubstr("damaged.ogg is not a playable clip");
    EXPECT_THAT(takeErrors(), testing::ElementsAre(reported, reported));
}

TEST_F(SoundDeviceTest, WithoutADeviceCommandsAreIgnored) {
    // Replaces the driver set by the fixture, which works because the device isn't open yet.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(device.emplace().isOpen());
    send({Kind::Play, 1, clip("music/menu-1")});
}

TEST_F(SoundDeviceTest, EveryBakedClipHasItsIndexedLengthAndASensibleLevel) {
    const auto index = engine::assets().document("audio/index.yaml");
    // With an empty index the loop would check nothing and pass.
    ASSERT_FALSE(index.entries().empty());
    for (const auto& entry : index.entries()) {
        const Clip* baked = clip(entry.key.text());
        SCOPED_TRACE(baked->name);
        const Samples samples = samplesOf(baked);
        EXPECT_NEAR(static_cast<double>(samples.size()) / kSamplesPerSecond, baked->length, 1e-3);
        EXPECT_THAT(peakDb(samples), testing::AllOf(testing::Gt(-20), testing::Lt(-2)));
        if (!baked->name.starts_with("music/")) continue;

        EXPECT_NEAR(rmsDb(samples), -22, 2);
        EXPECT_GE(baked->length, baked->name.starts_with("music/boss-intro") ? 5 : 60);
        // Neither side of the seam has died away.
        EXPECT_GT(rmsDb(std::span(samples).first(kSamplesPerSecond / 100)), -50);
        EXPECT_GT(rmsDb(std::span(samples).last(kSamplesPerSecond / 100)), -50);
    }
}

} // namespace
