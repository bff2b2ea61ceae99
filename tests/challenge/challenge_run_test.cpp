/*
 * Plays whole challenge runs of five levels and three lives, and checks what they leave in the
 * preferences, on the panels and in the static state of the game. The tests enter on a chosen day,
 * move on with win, die or the buttons, and then mostly compare one line of text that records puts
 * together from the stored values. Dates matter throughout, since a day fixes the levels and its
 * bests are kept under it. The last two tests run playtest as a separate program instead.
 */
#include "challenge/challenge_next_stage.h"
#include "challenge/challenge_result_ui.h"
#include "challenge/challenge_test.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/root_game_manager.h"
#include "core/title/data_loader.h"
#include "engine/graphics/camera.h"
#include "services/achievements/achievement_manager.h"
#include "story/story_manager.h"
#include "support/program.h"
#include "support/text_fit.h"
#include "world/goals/check_point.h"
#include "world/goals/item.h"

namespace {

using engine::Button;
using engine::prefs;

class ChallengeRunTest : public ChallengeTest {
protected:
    void die() {
        cat().die(true, "Trap");
        // The death that ends the run must lead back to this scene too, as the result is shown
        // there.
        ASSERT_EQ(nextScene(), ChallengeManager::kScene);
        step(5);
    }

    // A failed assertion leaves only die itself, so the loop has to look for it or it might never
    // end.
    void loseRun() {
        while (ChallengeManager::IsActive && !HasFatalFailure()) die();
    }

    void leaveBy(const char* button) {
        stepSeconds(1);
        // While the run lasts, the button sits in the pause menu, which has to be opened first.
        // After the run the result panel is already showing its own.
        if (ChallengeManager::IsActive) tap(Button::Cancel);
        stepSeconds(0.5f);
        click(button);
        step();
        ASSERT_EQ(engine::scenes().activeName(), LevelManager::kChapterSelectScene);
    }

    /// Plays on until she has rung a checkpoint with the fish in her mouth.
    void reachCheckpointWithFish() {
        // A level can be won without ringing a bell while she holds the fish, so it tries again in
        // the next. If the run ends first, the assertion below reports it.
        const auto there = [] { return CheckPoint::itemCollected; };
        while (!there() && ChallengeManager::IsActive && !HasFatalFailure()) win(1, there);
        ASSERT_TRUE(there());
    }

    static std::string text(const char* path) { return component<engine::ui::Text>(path).text; }

    // Joins seven stored values so that one comparison notices a change in any of them. Two levels
    // won on a new day read "20280102 level 2 fish 2; 0 perfect []; 0 with fish []".
    static std::string records() {
        return fmt::format("{} level {} fish {}; {} perfect [{}]; {} with fish [{}]",
                           prefs().getString("challenge_seed_date"), prefs().getInt("challenge_seed_best"),
                           prefs().getInt("challenge_fish_today"), prefs().getInt("challenge_perfect_days"),
                           prefs().getString("challenge_perfect_date"), prefs().getInt("challenge_fish_days"),
                           prefs().getString("challenge_fish_day_date"));
    }
};

TEST_F(ChallengeRunTest, WonRunsCountEachDateOnce) {
    enter(2);
    win(5);
    EXPECT_EQ(records(), "20280102 level 5 fish 5; 1 perfect [20280102]; 1 with fish [20280102]");
    EXPECT_EQ(prefs().getString("challenge_fish_today_date"), "20280102");
    EXPECT_EQ(text("levels/count") + ", " + text("fishes/count") + ", " + text("perfect-days/number"),
              "5 / 5, 5 / 5, 1");
    for (const char* id : {"challengeFishToday", "challengePerfectDays", "challengeFishDays"})
        EXPECT_GT(AchievementManager::getAchievementData(id)->Progresses().front().Progress(), 0) << id;

    leaveBy("ReturnButton");
    enter(2);
    win(5);
    // The second full win on the same date changes nothing: both day counters stay at 1.
    EXPECT_EQ(records(), "20280102 level 5 fish 5; 1 perfect [20280102]; 1 with fish [20280102]");

    // Neither does a worse run lower the day's bests. The next day begins without them.
    for (const int day : {2, 3}) {
        leaveBy("ReturnButton");
        enter(day);
        loseRun();
        // On day 2 the lost run leaves 5 and 5 standing. On day 3 the bests begin anew with level
        // 1 and no fish, while the count of perfect days stays at 1.
        EXPECT_THAT(records(),
                    testing::StartsWith(day == 2 ? "20280102 level 5 fish 5; 1" : "20280103 level 1 fish 0; 1"));
    }
}

TEST_F(ChallengeRunTest, ARunAcrossMidnightKeepsItsLevelsAndIsRecordedOnTheNewDay) {
    enter(2);
    win(2);
    EXPECT_EQ(records(), "20280102 level 2 fish 2; 0 perfect []; 0 with fish []");
    setDay(3);
    // This costs a life, yet the day is counted as perfect below: what counts is that the five
    // levels are won, not that she never dies.
    die();
    win();
    // A level's seed is the date as a number plus the level. Two wins and a third after midnight
    // put her in level 4, still reckoned from the old date.
    EXPECT_EQ(generator().layout().seed, 20280102 + 4);
    // The chapter is the remainder by three: 20280102 gives 0, where the new day's 20280103 would
    // give 1.
    EXPECT_EQ(generator().layout().chapterIndex, 0);
    win(2);
    EXPECT_EQ(records(), "20280103 level 5 fish 5; 1 perfect [20280103]; 1 with fish [20280103]");
}

TEST_F(ChallengeRunTest, TheDaysFishEarnedYesterdayStayEarned) {
    setDay(2);
    prefs().setString("challenge_seed_date", "20280102");
    prefs().setInt("challenge_fish_today", 5);
    // The setup reads yesterday's five fish while it is still day 2, which is why the tiers carry
    // that date.
    AchievementManager::achievementDataSetup(RootGameManager::GameData()->achievementDatas);

    enter(3);
    win();
    leaveBy("QuitButton");
    // The day's own count has started again at 1, so a tier that still followed it would drop
    // below 100.
    ASSERT_EQ(prefs().getInt("challenge_fish_today"), 1);
    for (AchievementProgress& tier : AchievementManager::getAchievementData("challengeFishToday")->Progresses()) {
        // Read back from storage, so that the saved progress is checked and not just what is in
        // memory.
        tier.LoadProgress();
        EXPECT_EQ(tier.GetProgressPrecent(), 100) << tier.ProgressId();
        EXPECT_EQ(tier.CompleteDate().tm_mday, 2) << tier.ProgressId();
    }
}

TEST_F(ChallengeRunTest, TheThirdDeathEndsTheRunEvenInTheLastLevel) {
    enter();
    win(4);
    EXPECT_THAT(text("banner-title"), testing::EndsWith("5 / 5"));
    die();
    EXPECT_TRUE(object("life-panel").active());
    EXPECT_EQ(text("lives-left"), "2 lives remaining");
    stepSeconds(3);
    EXPECT_FALSE(object("life-panel").active());
    die();
    die();
    // The level she reached counts, but fish only from levels she won, hence 5 and 4.
    EXPECT_EQ(records(), "20280102 level 5 fish 4; 0 perfect []; 0 with fish []");
    EXPECT_TRUE(object("result-panel").active() && !object("life-panel").active());
    EXPECT_EQ(text("levels/count") + ", " + text("fishes/count"), "5 / 5, 4 / 5");

    const engine::Vec2 place = cat().xy();
    // Once the run is over she must neither move nor die, whatever is pressed or touches her.
    press(Button::Jump);
    hold(Button::Right, 30);
    cat().die(true, "Trap");
    EXPECT_TRUE(cat().xy() == place && !cat().isDead);
}

TEST_F(ChallengeRunTest, TheExtraLifeNeverMakesAFourth) {
    enter();
    die();
    // The first call brings her from two lives back to three, and the second must change nothing.
    for (int i = 0; i < 2; ++i) ChallengeResultUI::_instance->OnWatchAdButton();
    EXPECT_EQ(manager().Lives(), 3);
    EXPECT_FALSE(object("life-panel").active());
}

TEST_F(ChallengeRunTest, TheDaysCatTuningHoldsThroughDeathsAndLevels) {
    enter(4);
    // Compared exactly, so the expected numbers need their f: 3.2 as a double is not equal to
    // 3.2f.
    const auto tuning = [] { return std::pair(cat().MaxSpeed(), cat().GravityModifier()); };
    EXPECT_EQ(tuning(), std::pair(3.2f, 0.42f));
    EXPECT_THAT(text("banner-title"), testing::EndsWith("1 / 5"));
    die();
    EXPECT_EQ(tuning(), std::pair(3.2f, 0.42f));
    win();
    EXPECT_EQ(tuning(), std::pair(3.2f, 0.42f));
}

TEST_F(ChallengeRunTest, ACheckpointHoldsHerPlaceAndFishForItsOwnLevelOnly) {
    enter();
    reachCheckpointWithFish();
    const engine::Vec2 bell = CheckPoint::getCheckPointPosition();
    // Two deaths are the most that can be tried, as a third would end the run.
    for (int death = 0; death < 2; ++death) {
        die();
        EXPECT_LT(glm::distance(cat().xy(), bell), 0.05f);
        EXPECT_NEAR(engine::Camera::main()->xy().x, bell.x, 4);
        EXPECT_TRUE(Item::itemCollected);
    }
    win();
    // Reaching the bell may have taken several levels, so the fish are compared with the number of
    // levels won instead of a fixed figure.
    EXPECT_EQ(manager().FishThisRun(), manager().CurrentLevel() - 1);
    EXPECT_FALSE(Item::itemCollected || CheckPoint::currentCheckPoint || CheckPoint::destoryCheckPoint);
    EXPECT_EQ(engine::stage().findAll<Item>().size(), 1u);
    EXPECT_NEAR(cat().xy().x, 1, 0.05f);
}

TEST_F(ChallengeRunTest, AFishThatIsLostWithALifeIsNotCounted) {
    enter();
    // Stops as soon as she has the fish, before the level is won.
    win(1, [] { return Item::itemCollected; });
    die();
    // Put straight into the exit, so that she finishes the level without picking up the fish
    // again.
    cat().object().setXy(engine::stage().findAll<ChallengeNextStage>().at(0)->xy() + engine::Vec2(0, 0.2f));
    step(2);
    cat().die(true, "Trap");
    stepSeconds(3);
    EXPECT_EQ(records(), "20280102 level 1 fish 0; 0 perfect []; 0 with fish []");
    EXPECT_EQ(manager().CurrentLevel(), 2);
    EXPECT_EQ(manager().Lives(), 2) << "nothing kills her once she is in the exit";
}

TEST_F(ChallengeRunTest, EveryWayOutCleansUpAndTheNextRunIsANewOne) {
    // A map goes by its keys, so the pause menu comes first, then the result panel and the scene
    // change.
    const std::map<std::string, std::function<void()>> roads{
        {"result panel", [this] { loseRun(), leaveBy("ReturnButton"); }},
        {"pause menu", [this] { leaveBy("QuitButton"); }},
        {"scene change", [this] { LevelManager::ToLevelView(), step(); }},
    };
    for (const auto& [name, leave] : roads) {
        SCOPED_TRACE(name);
        enter();
        EXPECT_TRUE(ChallengeManager::IsActive);
        // The road before has cost at least one life and gathered a fish, so anything carried over
        // would show here.
        EXPECT_EQ(std::tuple(manager().CurrentLevel(), manager().Lives(), manager().FishThisRun()),
                  std::tuple(1, 3, 0));
        reachCheckpointWithFish();
        die();
        // Set by hand, so that there is certainly something for the way out to clear.
        StoryManager::dontShowStory = true;
        leave();
        EXPECT_FALSE(ChallengeManager::IsActive || StoryManager::dontShowStory);
        EXPECT_FALSE(CheckPoint::currentCheckPoint || CheckPoint::itemCollected);
        EXPECT_TRUE(GameManager::firstPlay);
    }
}

TEST_F(ChallengeRunTest, QuittingInTheLastLevelIsNoFinishedRun) {
    enter();
    win(4);
    leaveBy("QuitButton");
    // The fifth level counts as reached, but as it was not won the day is neither perfect nor one
    // with its full fish.
    EXPECT_EQ(records(), "20280102 level 5 fish 4; 0 perfect []; 0 with fish []");
}

TEST_F(ChallengeRunTest, NoTextIsCutOffInAnyLanguage) {
    // Four digits make the number on the result panel wide enough to put its space to the test.
    prefs().setInt("challenge_perfect_days", 1000);
    for (const char* language : {"en", "es", "ru"}) {
        DataLoader::changeLan(language, true);
        enter();
        // Brings up the life panel, so that its texts are filled in too before the lost run shows
        // the result.
        ChallengeResultUI::_instance->ShowLifeLost(2);
        loseRun();
        EXPECT_THAT(overflowingTexts(), testing::IsEmpty()) << language;
    }
}

TEST(ChallengeDates, PlaytestReportsTheDaysPath) {
    const auto path = runProgram("playtest --scene challengeLevel --date 2028-02-29").report()["path"];
    // The date as a number plus 1 for the first level. The sum is only a seed and need not be a
    // real date.
    EXPECT_EQ(path["seed"], 20280230);
    EXPECT_EQ(path["chapter"], 20280229 % 3);
    EXPECT_EQ(path["row"]["Weights"].size(), 7u);
    EXPECT_EQ(path["nodes"][0]["move"], "WalkGap");
    // The path must reach the end of the level to within six units: at a width of 60 its last
    // piece has to end at 54 or beyond.
    EXPECT_GE(path["nodes"].back()["x"].get<float>() + path["nodes"].back()["width"].get<float>(),
              path["row"]["LevelWidth"].get<float>() - 6);
}

// A sample; scripts/sweep-challenge plays a whole year. The last two have the lowest and the highest path of ten years.
TEST(ChallengeDates, TheBotWinsEveryLevelWithItsFish) {
    // Raised before use, so the nine dates are played with the seeds 1 to 9 and a failure can be
    // repeated exactly.
    int seed = 0;
    for (const char* date : {"2028-02-29", "2028-04-15", "2028-06-30", "2028-08-08", "2028-10-13", "2028-11-20",
                             "2028-12-31", "2033-08-03", "2027-07-05"}) {
        const Outcome outcome = runProgram(
            fmt::format("playtest --scene challengeLevel --route '{}/challenge.route' --date {} --seed {} --touch",
                        ROUTES_FOLDER, date, ++seed));
        EXPECT_EQ(outcome.exitCode, 0) << date << "\n" << outcome.complaints;
    }
}

} // namespace
