/*
 * Plays the god's fight in the real level3-15, from his attacks through the cannon shot to the
 * ending. He has two lives: once his last dash has opened the arena, both swords charge the
 * cannon, the shot slows time, and the hit is counted. Tests either wait for the arena to open or
 * force it. The fixture marks the story as played before it enters, so the fight is on at once; a
 * full clean followed by an entry brings the intro back.
 */
#include "core/audio/music_player.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/text/text_files.h"
#include "core/text/text_loader.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "story/boss3/cannon.h"
#include "story/boss3/controller.h"
#include "story/boss3/intro.h"
#include "story/boss3/sword.h"
#include "story/story_manager.h"
#include "support/game_test.h"
#include "support/heard_sounds.h"
#include "ui/hud/ui_manager.h"
#include "world/blocks/attach_block.h"

namespace {

using engine::Button;
using engine::Object;
using engine::Ref;
using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using State = Boss3Contoller::Boss3State;

/// The real level, entered as after a death, so that the fight is on at once.
class Boss3Fight : public GameTest {
protected:
    Boss3Fight() { enterFight(); }

    void enterFight() {
        // These marks must be set before the level is entered, since the choice between intro and
        // fight depends on them. Invincibility is static too and outlasts a reload, so a test
        // about dying has to turn it off.
        GameManager::firstPlay = false;
        StoryManager::dontShowStory = Boss3Story::storyPlayed = true;
        enterLevel();
        PlayerPlatformerController::debugInvincible = true;
    }

    void enterLevel() {
        LevelManager::ChangeScene("level3-15");
        step(5);
    }

    static Boss3Contoller& boss() { return component<Boss3Contoller>("boss"); }
    static Boss3Cannon& cannon() { return *Boss3Cannon::_instance; }
    static bool shows(const char* name) { return bool(engine::stage().find(name)); }
    static float timeScale() { return engine::clock().timeScale(); }

    void standAt(Vec2 place) {
        cat().object().setXy(place);
        step(2);
    }

    /// Stops the god and brings the city back, as at the end of one of his lives.
    void openArena() {
        // He is stopped first, so that his attacks do not go on in the opened arena.
        boss().stopGod();
        boss().showPortal(false);
        cannon().reset();
    }

    void touchSword(const char* name) {
        standAt(object(name).xy());
        stepSeconds(1.5f);
    }

    /// Runs up to the moment at which the god is hit.
    void fireCannon() {
        // Leaves the game in slow motion, where the hit may not be counted yet; callers that need
        // the count wait for bossHp. The hit is recognised by the time scale, so that must be 1
        // when this is called.
        openArena();
        touchSword("left-sword");
        touchSword("right-sword");
        standAt({21, 0.2f});
        tap(Button::Active);
        ASSERT_TRUE(stepUntil([] { return timeScale() < 1; }));
    }

    /// Runs until the condition holds, and gives what he has thrown meanwhile, with where each thing appeared.
    std::vector<std::pair<std::string, Vec2>> watchUntil(const std::function<bool()>& over) {
        std::vector<std::pair<std::string, Vec2>> thrown;
        std::vector<Ref<Object>> seen = engine::stage().findTagged("bullet");
        const auto look = [&] {
            for (const auto& bullet : engine::stage().findTagged("bullet")) {
                // A bullet with a parent is passed over without being remembered, so it is still
                // reported in the first frame in which it stands alone, with its position in that
                // frame.
                if (bullet->parent() || std::ranges::count(seen, bullet) > 0) continue;
                seen.push_back(bullet);
                thrown.emplace_back(bullet->name, bullet->xy());
            }
            // The stage is searched before the condition is asked, so things from the last frame
            // count too. After 90 seconds the test fails, but the list is still given.
            return over();
        };
        EXPECT_TRUE(stepUntil(look, 90));
        return thrown;
    }

    /// One of his lives, up to his last dash: his attacks in order, and how many of each thing he throws.
    std::pair<std::vector<State>, std::map<std::string, int>> watchLife() {
        std::vector<State> attacks;
        State last = State::waiting;
        std::map<std::string, int> counts;
        const auto thrown = watchUntil([&] {
            // A change of state counts as one attack. Waiting is left out of the list but still
            // remembered, so the same attack on both sides of a wait would count twice.
            if (boss().state != last && boss().state != State::waiting) attacks.push_back(boss().state);
            last = boss().state;
            return boss().form == Boss3Contoller::Boss3Form::openArea;
        });
        for (const auto& [name, place] : thrown) ++counts[name];
        return {attacks, counts};
    }
};

TEST_F(Boss3Fight, HisSecondLifeRunsInTheSameOrderAsTheFirstButThrowsMore) {
    using Counts = std::map<std::string, int>;
    const auto order =
        ElementsAre(State::rowShoot, State::delayShoot, State::dush, State::rowShoot, State::eyeOpenMode, State::dush);

    const auto [firstAttacks, firstCounts] = watchLife();
    EXPECT_THAT(firstAttacks, order);
    EXPECT_EQ(firstCounts, (Counts{{"ember", 35}, {"needle", 5}, {"strike", 7}}));
    stepSeconds(6);
    EXPECT_FALSE(shows("veil"));
    EXPECT_FALSE(shows("snake"));

    fireCannon();
    ASSERT_TRUE(stepUntil([] { return boss().bossHp == 1; }));
    EXPECT_TRUE(shows("great")) << "he must be whole again before the hit is counted";
    EXPECT_THAT(engine::stage().findTagged("bullet"), testing::IsEmpty());

    const auto [secondAttacks, secondCounts] = watchLife();
    EXPECT_THAT(secondAttacks, order);
    // Against the first life, the embers double from 35 to 70, the needles stay at 5, and the
    // strikes grow from 7 to 27, with nine focus strikes besides.
    EXPECT_EQ(secondCounts, (Counts{{"ember", 70}, {"needle", 5}, {"focus-strike", 9}, {"strike", 2 + 25}}));
    EXPECT_TRUE(stepUntil([] { return shows("snake"); }));
}

TEST_F(Boss3Fight, TheEyesStrikeAheadOfTheCatButOnlyOnHerStretchOfFloor) {
    watchLife();
    const auto strikeAtCat = [&](Vec2 place, bool facingLeft) {
        // The strike of the call before must be gone, or the condition would hold at once and
        // nothing new would be seen.
        stepSeconds(2);
        standAt(place);
        cat().SpriteRenderer()->flipX = facingLeft;
        return watchUntil([] { return shows("strike"); }).at(0).second;
    };
    stepSeconds(1);
    // A strike lands from 0 to 1.2 ahead of her: facing left at 17 that is 15.8 to 17, facing
    // right 17 to 18.2.
    EXPECT_THAT(strikeAtCat({17, 0.2f}, true).x, testing::FloatNear(16.4f, 0.6f));
    EXPECT_THAT(strikeAtCat({17, 0.2f}, false).x, testing::FloatNear(17.6f, 0.6f));
    // At 1.2 ahead a strike would fall beyond 30; it is held at 29 instead, and put at height 4,
    // not at her 4.2.
    EXPECT_EQ(strikeAtCat({28.999f, 4.2f}, false), Vec2(29, 4));
}

TEST_F(Boss3Fight, WithHisEyesOpenTheDelayedShotIsAnEndlessVolleyFromOneSpot) {
    boss().changeForm(Boss3Contoller::Boss3Form::eyeopen);
    boss().changeState(State::delayShoot);
    const Vec2 spot = object("god").xy();
    const double end = engine::clock().time() + 6.5;
    EXPECT_EQ(watchUntil([&] { return engine::clock().time() > end; }).size(), 6);
    EXPECT_EQ(object("god").xy(), spot);
    EXPECT_EQ(boss().state, State::delayShoot);
}

TEST_F(Boss3Fight, StrikesWarnBeforeTheyKillAndOnlyTheFocusReachesIntoALantern) {
    const struct {
        const char* strike;
        bool hidden;
        bool dies;
    } cases[] = {{"boss3/strike", false, true}, {"boss3/strike", true, false}, {"boss3/focus-strike", true, true}};
    PlayerPlatformerController::debugInvincible = false;
    for (const auto& [strike, hidden, dies] : cases) {
        SCOPED_TRACE(fmt::format("{}, hidden: {}", strike, hidden));
        openArena();
        boss().showAttachPoint(true, true);
        standAt({16, 0.2f});
        stepSeconds(1);
        if (hidden) tap(Button::Active);
        // A hidden cat is struck where her lantern is, since the lantern is what has to shield
        // her.
        const Vec2 place = hidden ? AttachBlock::occupied()->xy() : cat().xy();
        engine::stage().instantiate(engine::assets().get<engine::Template>(strike), engine::Vec3(place, 0));

        // The warning lasts longer than 0.9 seconds, and the blow falls before 1.4.
        stepSeconds(0.9f);
        EXPECT_FALSE(cat().isDead);
        stepSeconds(0.5f);
        EXPECT_EQ(cat().isDead, dies);
        // This also ends the cases that she survived, so that the next one begins in a freshly
        // loaded level.
        cat().die(true, "Trap");
        ASSERT_EQ(nextScene(), "level3-15");
        step(5);
    }
}

TEST_F(Boss3Fight, EachSwordChargesOnceAndTheCannonNeedsBoth) {
    touchSword("left-sword");
    openArena();
    touchSword("left-sword");
    standAt({21, 0.2f});
    touchSword("left-sword");
    standAt({21, 0.2f});
    // Repeated touches of the left sword do not stand in for the right one, even within reach of
    // the cannon.
    EXPECT_FALSE(cannon().conditionCheck());

    touchSword("right-sword");
    EXPECT_FALSE(cannon().conditionCheck()) << "out of reach";
    standAt({21, 0.2f});
    EXPECT_TRUE(cannon().conditionCheck());

    // The chain ends at the cannon, and hangs below the straight line.
    stepSeconds(5);
    const Object& sword = object("left-sword/blade");
    EXPECT_LT(glm::distance(sword.child(0)->xy(), cannon().xy()), 0.05f);
    EXPECT_LT(sword.child(sword.childCount() / 2)->xy().y, (sword.xy().y + cannon().xy().y) / 2 - 0.2f);
}

TEST_F(Boss3Fight, TheSlowMotionRisesWithoutEverStoppingTime) {
    fireCannon();
    int frames = 0;
    // Counted in frames, because game time itself is slowed. The scale stays at 0.1 through frames
    // 0 to 27, then rises until it reaches 1 near frame 90. The limit of 200 ends the loop should
    // it not get there.
    for (; timeScale() < 1 && frames < 200; ++frames, step()) {
        EXPECT_TRUE(frames >= 28 || timeScale() == 0.1f) << frames;
        EXPECT_GT(timeScale(), 0);
        EXPECT_FLOAT_EQ(engine::clock().step(), engine::Clock::kDefaultStep * timeScale()) << "one step to a frame";
    }
    EXPECT_NEAR(frames, 90, 2);
    EXPECT_FLOAT_EQ(engine::clock().step(), engine::Clock::kDefaultStep);
}

TEST_F(Boss3Fight, TheSlowMotionStandsStillBehindThePauseMenu) {
    fireCannon();
    step(10);
    UIManager::_instance->openMeun(true);
    step();
    const Vec2 ball = object("ball").xy();
    stepSeconds(3);
    EXPECT_EQ(object("ball").xy(), ball);

    tap(Button::Cancel);
    // Ten frames in, the scale is still on its flat stretch, so it must return to exactly 0.1 and
    // not jump to 1.
    EXPECT_FLOAT_EQ(timeScale(), 0.1f) << "it goes on where it was";
    EXPECT_TRUE(stepUntil([] { return timeScale() == 1; }, 2));
}

// The ways to break into the slow motion. Leave opens the menu just as PauseButton does, and
// differs in going out by the quit button.
enum class Interruption { PauseKey, PauseButton, Focus, Leave };

class Boss3Interrupted : public Boss3Fight, public testing::WithParamInterface<Interruption> {
protected:
    void interrupt() {
        if (GetParam() == Interruption::PauseKey) return tap(Button::Cancel);
        if (GetParam() != Interruption::Focus) return click("PauseButton");
        running->setFocused(false);
        step(3);
        // The window also changes size while out of focus. Its width follows the frame number,
        // between 700 and 2199, so it can differ from case to case: frame 1600 gives 800.
        engine::device().screenSize = {700 + engine::clock().frame() % 1500, 600};
        running->setFocused(true);
    }

    static void expectFullSpeedIn(std::string_view scene) {
        EXPECT_EQ(engine::scenes().activeName(), scene);
        EXPECT_EQ(timeScale(), 1);
        EXPECT_FLOAT_EQ(engine::clock().step(), engine::Clock::kDefaultStep);
    }
};

TEST_P(Boss3Interrupted, TheSlowMotionAlwaysEnds) {
    // Closest where it begins, where time nearly stops, and where it ends.
    for (const int frames : {0, 1, 15, 27, 28, 29, 30, 31, 45, 60, 75, 87, 88, 89, 90}) {
        SCOPED_TRACE(frames);
        fireCannon();
        step(frames);
        interrupt();
        step(20);
        ASSERT_TRUE(UIManager::_instance->menuOpen());
        EXPECT_EQ(timeScale(), 0);

        if (GetParam() == Interruption::Leave) {
            click("QuitButton");
            stepSeconds(2);
            expectFullSpeedIn("selectList");
        } else {
            GetParam() == Interruption::PauseButton ? click("ResumeButton") : tap(Button::Cancel);
            ASSERT_TRUE(stepUntil([] { return cat().allowControl; }));
            expectFullSpeedIn("level3-15");
            EXPECT_TRUE(boss().bossHp == 1 && shows("great"));
            EXPECT_TRUE(cat().CanMove() && !cat().invincible && !cat().gamePaused);
            // This branch has stayed in the fight, so it is cleaned before the next round;
            // enterFight then sets its marks anew.
            GameManager::_instance->fullClean();
        }
        enterFight();
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Boss3Interrupted,
                         testing::Values(Interruption::PauseKey, Interruption::PauseButton, Interruption::Focus,
                                         Interruption::Leave));

TEST_F(Boss3Fight, TheLastHitLeavesHimSmallAndSilencesTheMusic) {
    fireCannon();
    ASSERT_TRUE(stepUntil([] { return boss().bossHp == 1; }));
    // fireCannon takes a time scale below 1 for its hit, so the slow motion of the first shot must
    // be over before the second.
    stepSeconds(1);
    fireCannon();
    EXPECT_EQ(MusicPlayer::_instance->smoothTargetVolume, 0);
    EXPECT_EQ(object("shards").child(0)->get<engine::SpriteRenderer>()->sprite,
              &engine::assets().get<engine::Sprite>("boss3/god/dark-shard"));

    ASSERT_TRUE(stepUntil([] { return StoryManager::_instance->telling(); }));
    stepSeconds(5);
    EXPECT_FALSE(shows("great"));
    EXPECT_TRUE(shows("God"));
    EXPECT_EQ(object("god").xy(), object("beaten").xy());
    EXPECT_FALSE(shows("way-home")) << "not until the story says so";

    // Skipping must lead to the same end as listening: control returns and the way out appears.
    StoryManager::_instance->skipStory();
    EXPECT_TRUE(stepUntil([] { return cat().allowControl; }));
    EXPECT_TRUE(shows("way-home"));
}

TEST_F(Boss3Fight, WithNoStoriesItBeginsAtOnceAndCanStillBeWon) {
    engine::assets().provide(kStories.pathFor("en"), "");
    TextLoader::LoadText(true);
    // The clean makes this a first entry, which would have an intro; with empty story text the
    // fight must begin without it.
    GameManager::_instance->fullClean();
    enterLevel();
    EXPECT_TRUE(boss().fighting());
    EXPECT_EQ(cat().xy().x, cannon().xy().x);

    // After this call one shot wins the fight, which otherwise takes two.
    Boss3Story::_instance->earlyEndDebug();
    fireCannon();
    ASSERT_TRUE(stepUntil([] { return cat().allowControl; }));
    runTo(object("way-home").xy().x);
    EXPECT_EQ(nextScene(), "level3-16");
    EXPECT_THAT(takeErrors(), testing::Each(testing::HasSubstr("there is no story")));
}

TEST_F(Boss3Fight, ADeathKeepsTheMusicAndSkipsTheIntroButAFreshEntryHasItAgain) {
    HeardSounds heard;
    fireCannon();
    ASSERT_TRUE(stepUntil([] { return boss().bossHp == 1; }));
    standAt({16, 0.2f});
    PlayerPlatformerController::debugInvincible = false;
    cat().die(true, "Boss3");
    ASSERT_EQ(nextScene(), "level3-15");
    stepSeconds(1);
    EXPECT_EQ(cat().xy().x, cannon().xy().x);
    EXPECT_EQ(boss().bossHp, 2);
    EXPECT_TRUE(boss().fighting());
    EXPECT_TRUE(cat().allowControl);
    EXPECT_TRUE(MusicPlayer::_instance->NotFinished());
    // No music has started since the test began, so what is still playing was already on before
    // the death.
    EXPECT_THAT(heard.take(), testing::Not(Contains(testing::StartsWith("music/"))));

    // The bang of this shot comes due when its cannon is gone.
    cannon().PlayShootAnimation();
    GameManager::_instance->fullClean();
    enterLevel();
    stepSeconds(1);
    // Apart from the clean, this is the same entry as after the death, yet now the intro comes
    // first and she starts far to the left of the cannon.
    EXPECT_FALSE(boss().fighting());
    EXPECT_LT(cat().xy().x, 10);
    EXPECT_THAT(heard.take(), Contains("music/before-battle"));
}

} // namespace
