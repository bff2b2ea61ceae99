/*
 * Checks which clip each sound name plays and how loud, and when nothing may be heard. Calls go
 * through `SoundManager` by name or straight to a record's `Play`, and both obey the same sound
 * switch. The fixture gives the manager its own `SoundData` and a speaker, and `HeardSounds`
 * records the result. `expectHeard` takes the recorded names away, so it fails if more than one
 * sound has played since the last check.
 */
#include "core/audio/sound_manager.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "support/heard_sounds.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        loadScene("objects: [{name: speaker, AudioSource: {}}, {name: monster}]");
        init();
    }

    // Apart from the constructor so that a test can call it again, as a new start of the game
    // would.
    void init() { sounds.Init(&data, &component<engine::AudioSource>("speaker")); }

    void expectHeard(const std::string& clip, float volume) {
        // A prefix is enough, because some sounds choose among numbered clips.
        EXPECT_THAT(heard.take(), ElementsAre(StartsWith("effects/" + clip)));
        EXPECT_NEAR(heard.lastVolume, volume, 1e-5f) << clip;
    }

    // A copy, which tests may change without touching the shared asset. It is declared before
    // `sounds`, which holds a pointer to it, and so outlives it.
    SoundData data = engine::assets().get<SoundData>("sounds");
    SoundManager sounds;
    HeardSounds heard;
};

// A row of the tables below: the name asked for, the start of the clip's name and the volume
// before scaling.
struct Named {
    const char* name;
    const char* clip;
    float volume;
};

TEST_F(SoundManagerTest, EveryNamePlaysItsClipAtItsVolume) {
    // Writing `Named` on the first row gives the list its type; the bare braces of the other rows
    // could not.
    for (const auto& [name, clip, volume] : {Named{"dashHit", "dash-hit", data.dashHitSound._volume},
                                             {"win", "win", 1},
                                             {"commonShoot", "shoot-1", 0.6f},
                                             {"boomSound", "boom", 1},
                                             {"collect", "collect", 1},
                                             {"checkPoint", "checkpoint", 0.5f},
                                             {"bugSpawn", "bug-", 1},
                                             {"memoryStar", "memory-star", 1},
                                             {"die", "die", 1},
                                             {"godLeave", "god-leave", 0.9f},
                                             {"yellSound", "yell", 0.9f}}) {
        // The last argument scales the volume, so half is expected: 0.6 for the shot is heard as
        // 0.3.
        sounds.effect(name, -1, 0.5f);
        expectHeard(clip, volume / 2);
    }
    for (const auto& [name, clip, volume] : {Named{"mushroom", "mushroom", 1.3f},
                                             {"attachIn", "attach-in", 0.7f},
                                             {"attachOut", "attach-out", 0.25f},
                                             {"pressurePlate", "pressure-plate", 0.5f},
                                             {"fan", "fan", data.fanSound._volume},
                                             {"breakPlatform", "break-platform-", 1}}) {
        sounds.objectSound(name, -1, 0.5f);
        expectHeard(clip, volume / 2);
    }
    for (const auto& [name, clip, volume] :
         {Named{"move", "step", 0.35f}, {"onGround", "land", 0.7f}, {"jump", "jump", 0.5f}}) {
        // These calls take no scale, so the volumes are expected as they stand.
        sounds.playCharacterSound(name);
        expectHeard(clip, volume);
    }
    sounds.uiSound("clickSound");
    expectHeard("click", 1);
}

TEST_F(SoundManagerTest, UnknownNamesIndexesAndEmptyRecordsPlayNothing) {
    // Both names exist, but each in the other group, and the groups are not searched for one
    // another. These two are reported as errors, while the unknown character and interface names
    // pass in silence.
    sounds.effect("mushroom");
    sounds.objectSound("win");
    sounds.playCharacterSound("purr");
    sounds.uiSound("purr");
    // The shots have indexes 0 to 2, so 3 is the first one outside.
    sounds.effect("commonShoot", 3);
    data.jumpSound = nullptr;
    sounds.playCharacterSound("jump");
    MultipleSoundData{}.Play();
    SingleSoundData{data.winSound, 0}.Play();
    SingleSoundData{data.winSound, -1}.Play(-1);
    EXPECT_THAT(heard.take(), IsEmpty());
    EXPECT_THAT(takeErrors(), ElementsAre("Sound not found: mushroom", "Sound not found: win"));
}

TEST_F(SoundManagerTest, ASetPlaysAllOfItsClips) {
    // Each play picks one clip of the set, and 50 plays should bring up every one.
    for (int i = 0; i < 50; ++i) data.bugSound.Play();
    const auto names = heard.take();
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), data.bugSound._clips.size());
}

TEST_F(SoundManagerTest, EffectsFadeWithDistanceInThePlane) {
    const auto shootFrom = [&](float x) {
        // The depth of 50 must not count, or every shot here would be out of range.
        object("monster").setPosition({x, 0, 50});
        sounds.effectByDistance("commonShoot", &object("speaker"), &object("monster"), 2);
    };
    shootFrom(3.5f);
    // Index 2 is the third clip. At 3.5 it has its full volume, at 6.5 on the other side a quarter
    // of it, and at 7.5 nothing is left.
    expectHeard("shoot-3", 0.6f);
    shootFrom(-6.5f);
    expectHeard("shoot-3", 0.15f);
    shootFrom(7.5f);
    // Without a listener there is no distance to measure, and nothing plays.
    sounds.effectByDistance("commonShoot", nullptr, &object("monster"));
    EXPECT_THAT(heard.take(), IsEmpty());
}

TEST_F(SoundManagerTest, TheSoundSwitchSilencesEveryKindOfEffectAndIsRemembered) {
    sounds.ToggleSound();
    sounds.effect("win");
    sounds.objectSound("fan");
    sounds.playCharacterSound("jump");
    sounds.uiSound("clickSound");
    // Played from the record itself, past the manager's own calls, and still silent.
    data.bugSound.Play();
    data.doorTrapSound.Play();
    EXPECT_THAT(heard.take(), IsEmpty());
    EXPECT_EQ(engine::prefs().getInt("soundOn", 1), 0);
    EXPECT_TRUE(SoundManager::MusicOn());

    // Set to the wrong value on purpose, so that `init` has to read the stored one to turn it off
    // again.
    sounds.soundOn = true;
    init();
    EXPECT_FALSE(sounds.CanPlaySound());
    sounds.ToggleSound();
    data.doorTrapSound.Play();
    expectHeard("door", 1);
}

} // namespace
