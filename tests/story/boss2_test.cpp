/*
 * Plays the eye's fight in the real level2-15, then tries its bugs alone on a floor of two cells.
 * In the fight, waves of spikes alternate until bugs come and two plates are armed; a hit starts
 * the waves again, and the fourth hit ends the fight two waves later. The tests either put the cat
 * on a plate or hit the eye directly.
 */
#include "core/audio/sound_manager.h"
#include "core/root_game_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/tilemap.h"
#include "story/boss2/boss2.h"
#include "story/boss2/boss2_bullet.h"
#include "story/story_manager.h"
#include "support/game_test.h"
#include "support/heard_sounds.h"
#include "world/monsters/bullets.h"
#include "world/monsters/enemy.h"
#include "world/switches/pressure_plate.h"

using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// Also passed to stepUntil as a condition, where a count above zero means true.
template <class T>
std::size_t count() {
    return engine::stage().findAll<T>().size();
}

/// The real arena, with the fight just begun and a cat whom nothing hurts.
class Boss2Test : public GameTest {
protected:
    Boss2Test() {
        // This must be set before the level loads, or a story could hold up the fight. The cat is
        // prepared last, because she belongs to the loaded scene. EXPECT is used because a
        // constructor cannot contain an ASSERT.
        StoryManager::dontShowStory = true;
        RootGameManager::_instance->LoadSceneAsync("level2-15");
        RootGameManager::_instance->EnterSceneAsync();
        EXPECT_EQ(nextScene(), "level2-15");
        cat().invincible = true;
        cat().object().setXy({-4.5f, 6.17f});
        step(5);
    }

    void dieAndComeBack() {
        cat().invincible = false;
        cat().die(true, "Trap");
        ASSERT_EQ(nextScene(), "level2-15");
        cat().invincible = true;
    }

    /// Runs until spikes have been fired, and gives how many.
    int nextWave() {
        heard.take();
        bool fired = false;
        // Taking the sounds empties the list, so the flag keeps a strike once heard, should the
        // condition be asked again.
        EXPECT_TRUE(stepUntil([&] { return fired |= std::ranges::count(heard.take(), "effects/strike") > 0; }));
        const auto spikes = engine::stage().findAll<ForwardBullet>();
        // Spikes of an earlier wave may still be on the stage; those switched off or no higher
        // than 11.5 are left out.
        return std::ranges::count_if(spikes, [](const engine::Ref<ForwardBullet>& spike) {
            return spike->get<engine::Collider>()->enabled() && spike->xy().y > 11.5f;
        });
    }

    static Boss2& eye() { return component<Boss2>("eye"); }
    static bool armed(std::string_view plate) { return !component<PressurePlate>(plate).pressDown; }
    static bool shut(std::string_view door) { return component<engine::Collider>(door).enabled(); }

    HeardSounds heard;
};

TEST_F(Boss2Test, SpikeWavesAlternateThenBugsComeAndOneShotLocksBothCannons) {
    EXPECT_TRUE(shut("entrance") && shut("way-out"));
    // The elements of a braced list are evaluated from left to right, so the waves are counted in
    // the order in which they come.
    EXPECT_THAT((std::array{nextWave(), nextWave(), nextWave()}), ElementsAre(7, 6, 7));
    ASSERT_TRUE(stepUntil(count<Boss2Bullet>));
    stepSeconds(2.9f);
    EXPECT_FALSE(armed("left-plate") || armed("right-plate"));
    stepSeconds(0.2f);
    EXPECT_TRUE(armed("left-plate") && armed("right-plate"));

    cat().object().setXy(object("right-plate").xy() + Vec2(0, 0.17f));
    step(3);
    // The hit begins the waves anew, with the first.
    EXPECT_EQ(nextWave(), 7);
    EXPECT_FALSE(armed("left-plate") || armed("right-plate"));
}

TEST_F(Boss2Test, ScorpionsJoinFromTheSecondHitAndTheFourthEndsTheFight) {
    // Scorpions add up: none at the first hit, two at the second, two more at the third. They are
    // counted before another step can run.
    for (const std::size_t scorpions : {0, 2, 4}) {
        eye().hit();
        EXPECT_EQ(count<enemy>(), scorpions);
    }
    ASSERT_TRUE(stepUntil(count<Boss2Bullet>, 20));
    for (const auto& scorpion : engine::stage().findAll<enemy>()) EXPECT_LT(scorpion->xy().y, 6.1);

    eye().hit();
    EXPECT_THAT((std::array{nextWave(), nextWave()}), ElementsAre(7, 6));
    EXPECT_TRUE(shut("way-out") && !object("fish").active());
    ASSERT_TRUE(stepUntil([] { return object("fish").active(); }));
    EXPECT_FALSE(shut("entrance") || shut("way-out"));
    // A bug had come before the fourth hit, and the plates would have been armed about 3 seconds
    // after it. By now that time is past, so the end of the fight must have called the release
    // off.
    stepSeconds(3.1f);
    EXPECT_EQ(count<Boss2>(), 0);
    EXPECT_FALSE(armed("left-plate")) << "the release that was pending";

    // Its music has ended, so a fight that begins again brings it back.
    dieAndComeBack();
    step();
    EXPECT_THAT(heard.take(), Contains("music/boss-intro-2"));
}

TEST_F(Boss2Test, ADeathRestartsTheFightAtOnceAndDropsTheSoundsThatWereDue) {
    stepSeconds(3);
    EXPECT_THAT(heard.take(), testing::IsSupersetOf({"music/boss-intro-2", "effects/boom"}));
    cat().invincible = false;
    cat().object().setXy(object("eye").xy());
    ASSERT_TRUE(stepUntil([] { return cat().isDead; }, 0.1f));
    stepSeconds(1.3f);
    // The level loads between 1.3 and 1.7 seconds after the death, so these hits end the fight
    // just before that, and sounds still due must go with the old scene.
    for (int hits = 0; hits < 4; ++hits) eye().hit();
    ASSERT_EQ(nextScene(0.4f), "level2-15");

    EXPECT_NEAR(glm::distance(cat().xy(), Vec2(-4.5f, 6.5f)), 0, 0.02);
    EXPECT_TRUE(shut("entrance") && !cat().allowControl && !object("start-plate").active());
    std::string floor;
    // Twelve cells of row 10 are read, from x = -15 to -4. Floor is left at -15, -10, -9 and -4,
    // with two gaps of four cells between.
    for (int x = -15; x <= -4; ++x) floor += component<engine::Tilemap>("ground").has({x, 10}) ? '#' : '.';
    EXPECT_EQ(floor, "#....##....#");
    stepSeconds(2.3f);
    EXPECT_TRUE(cat().allowControl);
    EXPECT_THAT(heard.take(), Not(Contains(testing::AnyOf("music/boss-intro-2", "effects/boom", "effects/retreat"))));

    object("arena").send("Activate", true);
    EXPECT_THAT(takeErrors(), ElementsAre("boss2 coroutine exist"));
    EXPECT_TRUE(cat().allowControl);
}

TEST_F(Boss2Test, WithoutSoundsTheFightStillBeginsAndGivesHerBackHerControl) {
    const Vec2 before = object("eye").xy();
    SoundManager* const sounds = std::exchange(SoundManager::_instance, nullptr);
    stepSeconds(3);
    // Put back before the checks, because the pointer is shared with whatever runs after this
    // test.
    SoundManager::_instance = sounds;
    EXPECT_GT(glm::distance(object("eye").xy(), before), 0.1f);
    EXPECT_TRUE(cat().allowControl);
}

class BugTest : public GameTest {
protected:
    /// The cat stands at (0.5, 0.17).
    void loadBugs(const std::string& objects) { loadLevel("origin: [0, -1]\nmap: |\n  C.\n  ##\nobjects:" + objects); }
};

TEST_F(BugTest, OnlyWallsAndBlockingPlatformsEndItsFlight) {
    const std::map<std::string, bool> stoppedBy{
        {"template: zone", false},  {"template: monsters/walker, enemy: {path: []}", false},
        {"template: ledge", false}, {"template: platform, platform: {bulletBlock: true, move: false}", true},
        {"BoxCollider: {}", true},
    };
    std::string objects;
    int lane = 0;
    // The map is sorted by its keys, so both loops meet the obstacles in the same order and give
    // them the same lanes: 3, 6, 9, 12 and 15. The floor ends at x = 2, so a bug flying straight
    // down has just its own obstacle in its way.
    for (const auto& [obstacle, stops] : stoppedBy) {
        objects += fmt::format("\n  - {{{0}, at: [{1}, 3]}}\n  - {{template: boss2/moth, name: bug-{1}, at: [{1}, 6], "
                               "Boss2Bullet: {{rotateSpeed: 0, currentRotation: [0, -1]}}}}",
                               obstacle, lane += 3);
    }
    loadBugs(objects);
    stepSeconds(2.3f);
    lane = 0;
    for (const auto& [obstacle, stops] : stoppedBy)
        EXPECT_EQ(!engine::stage().find(fmt::format("bug-{}", lane += 3)), stops) << obstacle;
}

TEST_F(BugTest, ItTurnsTheShortWayAtItsOwnRateAndKills) {
    loadBugs(R"(
  - template: boss2/moth
    at: [0.5, 8]
    Boss2Bullet: {currentRotation: [-0.6, 0.8], rotateSpeed: 1.5, stopRotateTime: 0})");
    const auto heading = [] { return component<Boss2Bullet>("moth").currentRotation; };
    const Vec2 before = heading();
    step(30);
    // From up and left, the short way down is counterclockwise. Thirty steps are half a second,
    // which at 1.5 radians a second makes 0.75 radians, or about 43 degrees.
    EXPECT_NEAR(glm::distance(heading(), engine::rotated(before, glm::degrees(0.75f))), 0, 0.001);
    EXPECT_TRUE(stepUntil([] { return engine::prefs().getInt("deadCount_kill_Unknown") == 1; }));
}

TEST_F(BugTest, ASwarmIsDrawnToItsTargetAndLeavesNothingBehind) {
    loadBugs(R"(
  - {name: lamp, at: [40, 9]}
  - name: swarm
    at: [3, 9]
    Boss2Bullet: {target: lamp, mt: addSpeed, acceleration: 4, deadTime: 2}
    children:
      - {template: boss2/moth, Boss2Bullet: {mt: addSpeed, acceleration: 0.5}}
      - {template: boss2/moth, Boss2Bullet: {mt: addSpeed, acceleration: 0.5}})");
    ASSERT_TRUE(stepUntil([] { return object("swarm").xy().x > 6; }, 2));
    EXPECT_LT(object("swarm").xy().y, 8.9) << "its jitter never points up";
    EXPECT_TRUE(stepUntil([] { return count<Boss2Bullet>() == 0; }, 2));
}

} // namespace
