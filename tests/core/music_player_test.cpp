/*
 * Plays tracks through one speaker and checks what is started, how loud it is and when it falls
 * silent. The fixture drives the player by hand: `listen` steps the engine and then calls
 * `Update`, which moves fades and queued tracks along. `heard` notes each clip that starts, and
 * `take` empties it, so each check covers what has started since the one before.
 */
#include "core/audio/music_player.h"
#include "core/audio/sound_manager.h"
#include "support/engine_test.h"
#include "support/heard_sounds.h"

namespace {

using engine::AudioSource;
using testing::ElementsAre;
using testing::IsEmpty;

class MusicPlayerTest : public EngineTest {
protected:
    MusicPlayerTest() {
        loadScene("objects: [{name: speaker, AudioSource: {volume: 0.8}}]");
        // A list's place here is the index that `kMenu`, `kLevel`, `kBossLoop` and `kBossIntro`
        // refer to, so the order matters.
        std::vector<const MusicData*> lists;
        for (const char* name : {"music/menu", "music/level", "music/boss", "music/boss-intro"})
            lists.push_back(&engine::assets().get<MusicData>(name));
        music.Init(&speaker(), lists);
    }

    static AudioSource& speaker() { return component<AudioSource>("speaker"); }

    void listen(float seconds) {
        // Rounded to whole frames and counted as an integer, so no rounding error builds up.
        for (long frames = std::lround(seconds / engine::Clock::kDefaultStep); frames > 0; --frames) {
            step();
            music.Update();
        }
    }

    MusicPlayer music;
    HeardSounds heard;
};

TEST_F(MusicPlayerTest, OnlyAnotherTrackRestartsAndOneOutsideTheListsIsSilence) {
    // Four lists make -1 and 4 the nearest indexes outside, and three chapters counted from 1 do
    // the same for 0 and 4. The repeated call for level 2 must be heard once.
    for (const auto& [index, chapter] : {std::pair{-1, 1}, {4, 1}, {0, 0}, {0, 4}}) {
        music.changeMusic(MusicPlayer::kLevel, 2);
        music.changeMusic(MusicPlayer::kLevel, 2);
        music.changeMusic(index, chapter);
        EXPECT_THAT(heard.take(), ElementsAre("music/level-2"));
        EXPECT_FALSE(music.NotFinished());
        EXPECT_FALSE(music.HasMusic());
    }
}

TEST_F(MusicPlayerTest, AnIntroRunsIntoItsLoopWithoutStoppingTheDevice) {
    const engine::Clip* intro = music.getMusic(MusicPlayer::kBossIntro, 2);
    const engine::Clip* loop = music.getMusic(MusicPlayer::kBossLoop, 2);
    music.playMusic(intro);
    // Runs one second into the intro's second pass: with nothing queued, it repeats.
    listen(intro->length + 1);

    std::vector<engine::SoundCommand> commands;
    engine::audio().sent.add(heard, [&](const auto& command) { commands.push_back(command); });
    music.setNextMusic(MusicPlayer::kBossLoop, 2);
    // Together with the time above, this stops 0.1 seconds before the second pass ends, so the
    // intro must still be playing.
    listen(intro->length - 1.1f);
    EXPECT_EQ(speaker().clip, intro);
    EXPECT_TRUE(music.HasNextMusic());
    ASSERT_EQ(commands.size(), 1u);

    listen(loop->length + 1);
    EXPECT_EQ(speaker().clip, loop);
    EXPECT_TRUE(music.NotFinished());
    EXPECT_FALSE(music.HasNextMusic());
    // Each command only adjusts the sound already playing and names the loop to follow it. A stop
    // or a fresh start would leave a gap at the seam.
    for (const auto& command : commands) {
        EXPECT_EQ(command.kind, engine::SoundCommand::Kind::Adjust);
        EXPECT_EQ(command.thenLoop, loop);
    }
    // The listener refers to the local `commands`, so it has to go before they do.
    engine::audio().sent.remove(heard);
}

TEST_F(MusicPlayerTest, ChoosingTheQueuedTrackCutsTheIntroShort) {
    music.changeMusic(MusicPlayer::kBossIntro, 1);
    music.setNextMusic(MusicPlayer::kBossLoop, 1);
    listen(1);
    music.changeMusic(MusicPlayer::kBossLoop, 1);
    EXPECT_THAT(heard.take(), ElementsAre("music/boss-intro-1", "music/boss-1"));
    EXPECT_FALSE(music.HasNextMusic());
}

TEST_F(MusicPlayerTest, ASmoothChangeFadesOutAndInEvenToTheSameTrack) {
    music.changeMusic(MusicPlayer::kMenu, 1);
    heard.take();
    for (int round = 0; round < 2; ++round) {
        music.smoothChangeMusic(MusicPlayer::kMenu, 3);
        listen(0.5f);
        // Each half of the change takes one second. Halfway down, 0.8 has become 0.4. At 1.25
        // seconds the new track is a quarter of the way up, at 0.2.
        EXPECT_NEAR(speaker().volume, 0.4f, 0.02f);
        EXPECT_THAT(heard.take(), IsEmpty());
        listen(0.75f);
        EXPECT_THAT(heard.take(), ElementsAre("music/menu-3"));
        EXPECT_NEAR(speaker().volume, 0.2f, 0.02f);
        listen(1);
        EXPECT_FLOAT_EQ(speaker().volume, 0.8f);
    }
}

TEST_F(MusicPlayerTest, AFadeToNothingWaitsOutAPauseAndThenStops) {
    music.changeMusic(MusicPlayer::kMenu, 1);
    music.smoothChangeMusic(-1, -1);
    engine::clock().setTimeScale(0);
    listen(2);
    // Fades run on scaled time, so two seconds of pause leave the volume as it was.
    EXPECT_FLOAT_EQ(speaker().volume, 0.8f);
    engine::clock().setTimeScale(1);
    listen(1.1f);
    EXPECT_FALSE(music.NotFinished());
}

TEST_F(MusicPlayerTest, SwitchedOffItPlaysOnUnheard) {
    SoundManager::setMusic(false);
    music.changeMusic(MusicPlayer::kLevel, 1);
    music.smoothTargetVolume = 0.5f;
    listen(1);
    EXPECT_TRUE(music.NotFinished());
    EXPECT_EQ(speaker().volume, 0);

    music.SetExtraVolumeModifier(0.5f);
    SoundManager::setMusic(true);
    // The speaker's 0.8 times the smooth target of 0.5 times the modifier of 0.5. `ResetSmooth`
    // takes both factors back to 1.
    EXPECT_FLOAT_EQ(speaker().volume, 0.2f);
    music.ResetSmooth();
    EXPECT_FLOAT_EQ(speaker().volume, 0.8f);
}

TEST_F(MusicPlayerTest, ASmoothChangeThatWasOvertakenDoesNotFollowALaterFadeOut) {
    music.changeMusic(MusicPlayer::kBossLoop, 1);
    music.smoothChangeMusic(MusicPlayer::kLevel, 1);
    listen(0.5f);
    // This drops the pending change to the level track. Were it kept, the fade-out below would end
    // in that track instead of silence.
    music.changeMusic(MusicPlayer::kMenu, 1);
    music.startFadeOut(0);
    listen(1.1f);
    EXPECT_FALSE(music.NotFinished());
}

} // namespace
