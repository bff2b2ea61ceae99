/*
 * Follows the game from scene to scene through delayed actions, background loads, deaths, quits
 * and wins. `root()` runs the queue of actions and holds the background load, and it stays when
 * the title scene is loaded again, while `driver()` acts for the level being played. Results are
 * read from the name of the next scene, from the preferences and from static fields such as
 * `GameManager::playTime`, which carry over from one scene to the next.
 */
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/root_game_manager.h"
#include "support/game_test.h"

#include <malloc.h>

using engine::prefs;
using testing::ElementsAre;

namespace {

// The cat on a single block, for tests that need a level but no play in it.
constexpr const char* kLedge = "map: |\n  C\n  #\n";

class LevelFlowTest : public GameTest {
protected:
    static RootGameManager& root() { return *RootGameManager::_instance; }
    static GameManager& driver() { return *GameManager::_instance; }
    // An empty scene under a real name lets a test enter it without loading its content.
    static void provideBare(const std::string& scene) { engine::assets().provide("scenes/" + scene + ".yaml", ""); }
};

TEST_F(LevelFlowTest, DelayedActionsRunInOrderOnScaledTimeAndNeverInTheFrameThatQueuedThem) {
    std::string ran;
    // Queued first but due last, which shows that the delay decides before the order of the calls
    // does.
    RootGameManager::InvokeAfter([&] { ran += "later "; }, 0.5f);
    RootGameManager::InvokeAfter([&] { RootGameManager::InvokeAfter([&] { ran += "nested "; }, 0); }, 0);
    RootGameManager::InvokeAfter([&] { ran += "first "; }, 0);
    RootGameManager::InvokeAfter([&] { ran += "second "; }, 0);
    engine::clock().setTimeScale(0);
    step(2);
    // The nested action was queued while the others ran, so it waits for a later frame. A time
    // scale of 0 holds back the action with a real delay, but not those with a delay of 0.
    EXPECT_EQ(ran, "first second ");
    stepSeconds(2);
    EXPECT_EQ(ran, "first second nested ");
    engine::clock().setTimeScale(1);
    stepSeconds(0.52f);
    EXPECT_EQ(ran, "first second nested later ");
}

TEST_F(LevelFlowTest, AnActionThatFailsOrHasLostItsOwnerDoesNotHoldUpTheRest) {
    int ran = 0;
    const auto owner = engine::stage().create("owner");
    RootGameManager::InvokeAfter([] { throw std::runtime_error("broken"); }, 0);
    RootGameManager::InvokeAfter(
        *owner, [&] { ran += 10; }, 0);
    RootGameManager::InvokeAfter([&] { ++ran; }, 0);
    owner->destroy();
    step(5);
    // A total of 1 means that just the last action ran; the orphaned one would have added 10.
    EXPECT_EQ(ran, 1);
    EXPECT_THAT(takeErrors(), ElementsAre("broken"));
}

TEST_F(LevelFlowTest, TheFirstBackgroundLoadKeepsTheSlotUntilItIsEntered) {
    for (const char* scene : {"a", "b"}) provideBare(scene);
    EXPECT_FALSE(root().EnterSceneAsync());
    for (int round = 0; round < 2; ++round) {
        root().LoadSceneAsync("a");
        root().LoadSceneAsync("b");
        // Nothing is entered until asked for, and the request for "b" was dropped because "a" held
        // the slot. The second round shows that entering frees the slot again.
        EXPECT_EQ(nextScene(1), "");
        EXPECT_TRUE(root().EnterSceneAsync());
        EXPECT_EQ(nextScene(), "a");
    }
}

TEST_F(LevelFlowTest, QuittingWhileDyingDoesNotSendALaterDeathBackToThatLevel) {
    loadLevel(kLedge, "level1-2");
    cat().die(true, "Trap");
    step();
    // The death's own reload is still pending here, and quitting has to win over it.
    driver().quitLevel();
    EXPECT_EQ(nextScene(), "selectList");
    EXPECT_EQ(GameManager::playTime, 0);

    loadLevel(kLedge, "level1-3");
    cat().die(true, "Trap");
    EXPECT_EQ(nextScene(), "level1-3");
}

TEST_F(LevelFlowTest, WinningLeadsOnAndUnlocksChapters) {
    // Chapter 1 ends with level 15 and chapter 2 with level 17, so 1-15 leads to chapter select
    // while 2-15 goes on to 2-16. Winning 1-16 with chapter 3 already open must not lower the
    // unlocked chapter to 2, though chapter 2 is the one shown.
    const struct {
        const char* won;
        int unlockedBefore;
        const char* next;
        int unlocked, shown;
    } cases[] = {
        {"level1-4", 1, "level1-5", 1, 1},    {"level1-15", 1, "selectList", 2, 2},
        {"level2-15", 2, "level2-16", 2, 2},  {"level2-17", 2, "selectList", 3, 3},
        {"level1-16", 3, "selectList", 3, 2}, {"level3-16", 3, "selectList", 3, 3},
    };
    for (const auto& [won, unlockedBefore, next, unlocked, shown] : cases) {
        prefs().setInt("lastChapter", unlockedBefore);
        provideBare(next);
        loadLevel(kLedge, won);
        driver().LoadNextLevel();
        driver().NextLevel();
        EXPECT_EQ(nextScene(), next) << won;
        EXPECT_EQ(prefs().getInt(won), 1) << won;
        EXPECT_EQ(prefs().getInt("lastChapter"), unlocked) << won;
        EXPECT_EQ(LevelManager::currentChapter, shown) << won;
    }
}

TEST_F(LevelFlowTest, AWinWithNothingLoadedEntersTheNextSceneDirectly) {
    provideBare("selectList");
    for (const bool loadWasLost : {false, true}) {
        prefs().clear();
        loadLevel(kLedge, "level1-15");
        // In the second round another background load takes the place of the one for the next
        // scene, so `NextLevel` cannot rely on finding it.
        if (loadWasLost) {
            driver().LoadNextLevel();
            engine::scenes().loadInBackground("level1-15");
        }
        driver().NextLevel();
        EXPECT_EQ(nextScene(), "selectList");
        EXPECT_EQ(prefs().getInt("level1-15"), 1);
        EXPECT_EQ(LevelManager::currentChapter, 2);
    }
}

TEST_F(LevelFlowTest, PlayTimeSkipsPausesAndLastsThroughADeath) {
    loadLevel(kLedge);
    engine::clock().setTimeScale(0);
    stepSeconds(5);
    engine::clock().setTimeScale(1);
    cat().die(true, "Trap");
    ASSERT_EQ(nextScene(), "level1-2");
    // The 1.6 seconds are roughly the wait between death and reload. Counting the pause would
    // bring it above 6.
    EXPECT_NEAR(GameManager::playTime, 1.6, 0.1);
}

TEST_F(LevelFlowTest, DeathsLeaveMemoryWhereItWas) {
    loadLevel("map: |\n  C!L\n  ###\n");
    runTo(1.5f);
    const auto heapAfter = [&](int reloads) {
        for (int i = 0; i < reloads; ++i) {
            cat().die(true, "Trap");
            driver().resetLevel();
            step(4);
        }
        stepSeconds(2);
        return mallinfo2().uordblks;
    };
    // The first 20 reloads let caches and pools fill. The next 500 may then add less than 32 KiB
    // together, about 65 bytes each, so even a small leak per death fails the test.
    const std::size_t settled = heapAfter(20);
    constexpr std::size_t kSlack = 32 * 1024; // bytes
    EXPECT_LT(heapAfter(500), settled + kSlack);
    EXPECT_EQ(PlayerPlatformerController::totalDead, 520);
}

TEST_F(LevelFlowTest, ASecondTitleSceneKeepsTheFirstRoot) {
    // Taken before the menu loads, so a root that replaced this one would not compare equal.
    const engine::Ref<RootGameManager> first = &root();
    LevelManager::goMenu();
    step();
    EXPECT_THAT(engine::stage().findAll<RootGameManager>(), ElementsAre(first));
}

TEST(LevelNames, OnlyALevelsNameHasAChapter) {
    EXPECT_EQ(LevelManager::getChapter("level3-16"), 3);
    for (const char* name : {"challengeLevel", "selectList", "level", "levelx-1", ""})
        EXPECT_EQ(LevelManager::getChapter(name), 0);
    // The level's number stays and the chapter goes up by one.
    EXPECT_EQ(LevelManager::nextChapterString("level1-7", 0), "level2-7");
}

} // namespace
