/*
 * Checks music as the scenes start it, together with the looper that hides a clip's seam by
 * crossfading two sources. Each test makes its `HeardSounds` once the scene is up, so it records
 * just the clips that start from then on.
 */
#include "core/audio/music_initial.h"
#include "core/level_manager.h"
#include "engine/audio/audio_source.h"
#include "support/game_test.h"
#include "support/heard_sounds.h"

namespace {

using engine::AudioSource;
using testing::ElementsAre;

class SceneMusicTest : public GameTest {};

TEST_F(SceneMusicTest, TheTitlesMusicGoesOnIntoChapterSelect) {
    launch();
    const AudioSource& music = component<AudioSource>("music");
    ASSERT_TRUE(music.isPlaying());
    EXPECT_EQ(music.clip->name, "music/menu-1");

    HeardSounds heard;
    LevelManager::ToLevelView();
    EXPECT_EQ(nextScene(), "selectList");
    // Other sounds may play on the way; a music clip would mean that the track had started over.
    EXPECT_THAT(heard.take(), testing::Not(testing::Contains(testing::StartsWith("music/"))));
}

TEST_F(SceneMusicTest, ABossLevelGoesFromQuietThroughItsChaptersIntroToItsLoopAndBack) {
    loadLevel("map: |\n  C\n  #\nobjects: [{MusicInitial: {beforeBattleMusic: music/before-battle}}]", "level2-15");
    HeardSounds heard;
    const AudioSource& music = component<AudioSource>("music");

    MusicInitial::_instance->playPreMusic();
    MusicInitial::_instance->Activate(true);
    EXPECT_THAT(heard.take(), ElementsAre("music/before-battle", "music/boss-intro-2"));
    // The length read here is that of the intro, which has just become the clip. The 2 in both
    // names comes from the level's chapter.
    stepSeconds(music.clip->length + 0.1f);
    EXPECT_EQ(music.clip->name, "music/boss-2");
    EXPECT_TRUE(music.isPlaying());

    MusicInitial::_instance->Activate(false);
    EXPECT_EQ(music.clip->name, "music/before-battle");
}

TEST_F(SceneMusicTest, AGaplessLooperKeepsItsLoudnessOverEverySeam) {
    loadScene(R"(
objects:
  - GaplessLooper: {audioSource: [a, b], clip: effects/charge-loop, cutTimeInPercent: 0.75}
    children: [{name: a, AudioSource: {}}, {name: b, AudioSource: {}}]
)");
    const auto loudness = [](const char* name) {
        const AudioSource& source = component<AudioSource>(name);
        // A stopped source counts as silent whatever its volume says.
        return source.isPlaying() ? source.volume : 0;
    };
    HeardSounds heard;
    stepSeconds(1.75f);
    // The first source is halfway through its fade.
    EXPECT_NEAR(loudness("a"), 0.5f, 0.05f);
    for (int frame = 0; frame < 300; ++frame) {
        step();
        ASSERT_NEAR(loudness("a") + loudness("b"), 1, 0.05f) << frame;
    }
    // One source playing on at full volume would pass the sum above as well, so the number of
    // starts shows that the two really take turns.
    EXPECT_EQ(heard.take().size(), 4u);
}

} // namespace
