/*
 * Checks when a sound source counts as playing and which commands it hands to the host for a
 * frame. A scene with one source is loaded, then the source is played, changed or switched off and
 * the clock stepped. The tests look both at the source's own time and at the command list, since
 * the host hears nothing but the commands.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace {

using engine::AudioSource;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = engine::SoundCommand::Kind;

class AudioSourceTest : public EngineTest {
protected:
    /// Its clip is two seconds long.
    AudioSource& makeSource(const std::string& fields) {
        // The fields go in after a comma. An empty string is fine too, as YAML allows a trailing
        // comma inside braces.
        loadScene("objects: [{name: hum, AudioSource: {clip: effects/charge-loop, " + fields + "}}]");
        return component<AudioSource>("hum");
    }

    static std::vector<Kind> lastFrame() {
        std::vector<Kind> kinds;
        for (const auto& command : engine::audio().commands()) kinds.push_back(command.kind);
        return kinds;
    }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInRealTime) {
    AudioSource& source = makeSource("");
    EXPECT_FALSE(source.isPlaying());
    // The game's time stands still for the whole test, yet the clip runs. It is still playing at
    // 1.9 of its 2 seconds, has ended by 2.1, and its time is back at 0.
    engine::clock().setTimeScale(0);
    source.play();
    stepSeconds(1.9f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 1.9f, 0.02f);
    stepSeconds(0.2f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, ALoopThatIsTurnedOffFinishesItsPass) {
    AudioSource& source = makeSource("loop: true, playOnAwake: true");
    stepSeconds(4.5f);
    EXPECT_NEAR(source.time(), 0.5f, 0.03f);
    // Two full passes take 4 seconds, so the source is 0.5 into its third. With 1.4 more it is at
    // 1.9 and still playing, and the next 0.2 carry it past the end.
    source.loop = false;
    stepSeconds(1.4f);
    EXPECT_TRUE(source.isPlaying());
    stepSeconds(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, TellsTheHostOfEachChangeOnce) {
    AudioSource& source = makeSource("loop: true, playOnAwake: true, volume: 0.5");
    ASSERT_THAT(lastFrame(), ElementsAre(Kind::Play));
    EXPECT_EQ(engine::audio().commands()[0].thenLoop, source.clip);

    source.volume = 0.25f;
    source.playOneShot(source.clip, 2);
    step();
    // The single shot is scaled by the source's volume, 0.25 times 2, and already uses the new
    // value. The looping sound gets one Adjust, and a step without a change sends nothing.
    ASSERT_THAT(lastFrame(), ElementsAre(Kind::OneShot, Kind::Adjust));
    EXPECT_EQ(engine::audio().commands()[0].volume, 0.5f);
    EXPECT_EQ(engine::audio().commands()[1].volume, 0.25f);
    step();
    EXPECT_THAT(lastFrame(), IsEmpty());
}

TEST_F(AudioSourceTest, FallsSilentWhenSwitchedOffOrGone) {
    AudioSource& source = makeSource("loop: true, playOnAwake: true");
    source.setEnabled(false);
    // Both calls are ignored on a disabled source, so the frame holds just the Stop of the loop
    // that was running.
    source.play();
    source.playOneShot(source.clip);
    step();
    EXPECT_THAT(lastFrame(), ElementsAre(Kind::Stop));

    // Switching it on starts the sound again because of playOnAwake. The source then goes with its
    // scene in the same frame, and the Stop has to follow the Play or the loop would go on without
    // an owner.
    source.setEnabled(true);
    loadScene("objects: []");
    EXPECT_THAT(lastFrame(), ElementsAre(Kind::Play, Kind::Stop));
}

TEST_F(AudioSourceTest, AMissingClipIsAClearError) {
    loadScene("objects: [{name: hum, AudioSource: {clip: effects/kazoo}}]");
    EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr(":1: there is no sound clip 'effects/kazoo'")));
}

} // namespace
