/*
 * Checks how a level is won, left and reported, and what a death or a new level keeps of the
 * checkpoint and the fish. Each row of map letters has the cat run over its goals from left to
 * right, while deaths and scene changes come in between. Progress is read from the preferences and
 * from static state that outlives a scene, which is where a wrong carry-over would show. The
 * report tests run with the services started and read the events that were sent.
 */
#include "ads/ad_manager.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/text/text_loader.h"
#include "support/services_test.h"
#include "world/goals/check_point.h"
#include "world/goals/item.h"
#include "world/goals/memory_star.h"

using engine::prefs;
using Event = fake::Reporting::Event;

namespace {

class GoalsTest : public GameTest {
protected:
    void loadRow(const std::string& row, const std::string& more = "") {
        // The level that follows level1-2 is supplied first, so that winning has somewhere small
        // to go.
        provideLevel("map: |\n  C\n  #\n", "level1-3");
        // The floor gets one block for each letter of the row, so she cannot fall whatever its
        // length.
        loadLevel(fmt::format("origin: [0, -1]\nmap: |\n  {}\n  {}\n{}", row, std::string(row.size(), '#'), more));
    }

    void dieAndReturn() {
        cat().die(true, "Trap");
        ASSERT_EQ(nextScene(), "level1-2");
        step(5);
    }
};

TEST_F(GoalsTest, ADeathReturnsHerToTheLastCheckpointAndKeepsOnlyAFishTakenBeforeIt) {
    // A letter's column plus a half is its x: checkpoints at 2.5 and 6.5, the fish at 4.5 and the
    // exit at 9.5.
    loadRow("C.!.f.!..E");
    runTo(5);
    ASSERT_TRUE(Item::itemCollected);
    dieAndReturn();
    EXPECT_FLOAT_EQ(cat().position().x, 2.5f);
    // She took the fish after the checkpoint at 2.5, so the death takes it away again.
    EXPECT_FALSE(Item::itemCollected);

    runTo(7);
    // The second death shows that returning to a checkpoint does not use up what it kept.
    for (int death = 0; death < 2; ++death) {
        dieAndReturn();
        EXPECT_FLOAT_EQ(cat().position().x, 6.5f);
        EXPECT_TRUE(Item::itemCollected);
        EXPECT_FALSE(engine::stage().find("fish"));
        EXPECT_EQ(engine::stage().findAll<CheckPoint>().size(), 2);
    }
    EXPECT_FALSE(GameManager::firstPlay);
    EXPECT_EQ(PlayerPlatformerController::totalDead, 3);

    runTo(10);
    EXPECT_EQ(nextScene(), "level1-3");
    // One each for the level, for its fish and for the count of fish make 3.
    EXPECT_EQ(prefs().getInt("level1-2") + prefs().getInt("level1-2_box") + prefs().getInt("currentBox"), 3);
    // The new level starts her on its own C and not at the old checkpoint.
    EXPECT_FLOAT_EQ(cat().position().x, 0.5f);
    EXPECT_TRUE(engine::stage().findAll<CheckPoint>().empty());
    EXPECT_TRUE(GameManager::firstPlay);
}

TEST_F(GoalsTest, AFishThatIsAlreadyBankedIsNotBankedAgain) {
    // This stands for a fish banked on an earlier visit.
    prefs().setInt("level1-2_box", 1);
    loadRow("C.f.E");
    EXPECT_EQ(Item::GetFishState(), Item::FishState::Got);
    runTo(3);
    EXPECT_EQ(Item::GetFishState(), Item::FishState::GetAgain);
    runTo(5);
    EXPECT_EQ(prefs().getInt("level1-2"), 1);
    EXPECT_EQ(prefs().getInt("currentBox"), 0);
}

TEST_F(GoalsTest, AFishThatSheQuitWithIsNotBankedByALevelThatHasNone) {
    loadRow("C.f.");
    runTo(3);
    // The fish is in her hands but the level is not won. What was collected is static, so it could
    // leak into the next level.
    GameManager::_instance->quitLevel();
    ASSERT_EQ(nextScene(), "selectList");
    loadLevel("origin: [0, -1]\nmap: |\n  C.E\n  ###\n", "level1-4");
    runTo(3);
    EXPECT_EQ(prefs().getInt("level1-4"), 1);
    EXPECT_EQ(prefs().getInt("currentBox"), 0);
}

TEST_F(GoalsTest, NothingKillsHerOnceSheHasTouchedTheExit) {
    loadRow("C.!.E");
    runTo(5);
    cat().die(true, "Trap");
    EXPECT_FALSE(cat().isDead);
    EXPECT_EQ(nextScene(), "level1-3");
    // Winning also drops the checkpoint she passed at 2.5.
    EXPECT_FLOAT_EQ(cat().position().x, 0.5f);
}

TEST_F(GoalsTest, AMemoryWinsTheLevelWhenItBurstsAndLeavesWhenItsStarsAreHome) {
    loadRow("C.M.");
    runTo(3);
    cat().die(true, "Trap");
    EXPECT_FALSE(cat().isDead);
    // Between the touch and the burst she can no longer die, but the level does not count as won
    // yet.
    EXPECT_EQ(prefs().getInt("level1-2"), 0);
    // The first star marks the burst, and the win must be saved by then.
    ASSERT_TRUE(stepUntil([] { return bool(engine::stage().find("star")); }));
    EXPECT_EQ(prefs().getInt("level1-2"), 1);
    EXPECT_EQ(nextScene(4.6f), "level1-3");
}

TEST_F(GoalsTest, APooledBurstGrowsItsPoolHidesItsStarsAndCallsBack) {
    loadRow("C..", R"(
objects:
  - name: burst
    at: [3, 1]
    MemoryStar: {memoryPrefab: effects/memory-star, goNextStage: false, useChildMemory: true, childMemory: self,
                 callBackObj: self}
    children: [{template: effects/memory-star, active: false}]
)");
    // The pool holds one star and three are asked for, so two more have to be made.
    component<MemoryStar>("burst").collectMemory(3);
    stepSeconds(4.1f);
    ASSERT_EQ(object("burst").childCount(), 3);
    for (const auto& star : object("burst").children()) EXPECT_FALSE(star->active());
    // The burst calls itself back and has nothing that receives the message, so this error proves
    // that the call was made.
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("no receiver for 'memoryStarFinish'")));
    EXPECT_FALSE(GameManager::levelWon());
}

class LevelReportTest : public ServicesTest {
protected:
    LevelReportTest() {
        start();
        reporting.endCheck(sdk::ReportingApp::DependencyStatus::Available);
        passTitle();
        // The story has to be provided before the texts are loaded. It waits a second and then
        // moves on to the next level.
        engine::assets().provide("text/story_en.txt", "remembered:\n#wait1Second\n#nextLevel;");
        TextLoader::LoadText(true);
    }

    std::vector<Event> completions() const {
        std::vector<Event> found;
        std::ranges::copy_if(reporting.events, std::back_inserter(found),
                             [](const Event& event) { return event.name == "CompleteLevel"; });
        return found;
    }
};

TEST_F(LevelReportTest, EveryWayOutOfAWonLevelReportsItOnceAsThePlayerLeftIt) {
    // With ads skipped the checkpoint is given without one, which the report shows as PaidActive
    // with no ad watched.
    AdManager::setIsSkipAds(true);
    const std::pair<const char*, std::string> ways[] = {
        {"level1-2", "{template: exit}"},
        {"level1-4", "{template: memory}"},
        {"level1-6", "{template: memory, with: {burst: {MemoryStar: {storyId: remembered, goNextStage: false}}}}"},
    };
    for (const auto& [level, exit] : ways) {
        SCOPED_TRACE(exit);
        // The events outlive the level, and the check for exactly one report needs an empty list.
        reporting.events.clear();
        loadLevel(fmt::format("origin: [0, -1]\nmap: |\n  C.f$..X.\n  ########\n"
                              "legend: {{$: {{template: ad-checkpoint}}, X: {}}}",
                              exit),
                  level);
        // The fish at 2.5 and the checkpoint at 3.5 are behind her now, so the one death keeps
        // both.
        runTo(3.6f);
        cat().die(true, "Trap");
        ASSERT_EQ(nextScene(), level);
        step(5);
        press(engine::Button::Right);
        ASSERT_TRUE(stepUntil([&] { return !completions().empty(); }, 15));
        // Read as soon as the report is there, to be compared with the time inside it.
        const float played = GameManager::playTime;
        release(engine::Button::Right);
        ASSERT_EQ(nextScene(), LevelManager::NextLevelString(level));
        // The level and its fish count 1 each.
        EXPECT_EQ(prefs().getInt(level) + prefs().getInt(std::string(level) + "_box"), 2);

        auto reports = completions();
        ASSERT_EQ(reports.size(), 1);
        auto& parameters = reports.front().parameters;
        ASSERT_EQ(parameters.size(), 6);
        EXPECT_NEAR(std::get<double>(parameters[3].value), played, 0.05);
        // The time has been checked with a tolerance above. Zeroing it lets the rest be compared
        // exactly.
        parameters[3].value = 0.0;
        using Int = std::int64_t;
        const std::vector<sdk::Parameter> expected{
            {"Level", fmt::format("level1_{}", level[7])},
            {"DeadCount", Int{1}},
            {"GetFish", "FirstGet"},
            {"FinishTime", 0.0},
            {"AdWatached", Int{0}},
            {"AdCheckPoint", "PaidActive"},
        };
        EXPECT_EQ(parameters, expected);
    }
}

TEST_F(GoalsTest, AGuardedCheckpointAppearsOnlyForACatWhoHasComeThatFarBefore) {
    loadRow("C.a.!..", "legend: {a: {template: zone, CheckPointArea: {_checkpoint: checkpoint, _enterTime: 1}}}");
    // On the first run she meets no checkpoint at 4.5. Having been there once, she finds it on the
    // second.
    for (const bool reached : {false, true}) {
        runTo(6);
        EXPECT_EQ(bool(CheckPoint::currentCheckPoint), reached);
        dieAndReturn();
    }
}

} // namespace
