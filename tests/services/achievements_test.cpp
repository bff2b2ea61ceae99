/*
 * Drives achievements from the stored preferences to the reports that a fake games service
 * receives. Tests register their own achievements from YAML, change progress or the store, step
 * some frames and then read the tiers, the preferences or the recorded reports. Registering again
 * plays the part of a new run, because the tiers are then built from what was stored. The sign-in
 * tests share the same fake, whose flags decide which way of signing in works.
 */
#include "core/game_data.h"
#include "core/progress/item_manager.h"
#include "core/root_game_manager.h"
#include "services/achievements/achievement_manager.h"
#include "services/social_manager.h"
#include "support/services_test.h"

using engine::prefs;
using namespace testing;
using namespace std::chrono_literals;

namespace {

// Two tiers fed by one count: the first is complete at 1, the second at 8.
constexpr auto kCounted = "{id: jumps, progresses: [{googlePlayId: one}, {googlePlayId: eight, targetProgress: 8}]}";

class AchievementTest : public ServicesTest {
protected:
    // With firstOpen set this is not a first play, so signing in leaves the store alone unless a
    // test removes the key.
    AchievementTest() {
        start();
        passTitle();
        stepSeconds(1);
        prefs().setInt("firstOpen", 1);
    }

    /// Registers these alone, and gives the first.
    static AchievementData& registerAll(std::initializer_list<std::string> yamls) {
        // The null at the head has to be skipped by the setup, since the first entry registered is
        // the one returned below.
        std::vector<const AchievementData*> list{nullptr};
        for (const std::string& yaml : yamls)
            list.push_back(&engine::assets().writtenInPlace<AchievementData>(engine::Data::parse(yaml, "test")));
        AchievementManager::achievementDataSetup(list);
        return AchievementManager::AchievementDataDictionary().front();
    }

    // Noon UTC falls on the same date in any time zone less than twelve hours away, so a
    // conversion to local time keeps the day.
    static void setDay(std::chrono::year_month_day day) {
        engine::device().now = [day] { return std::chrono::sys_days(day) + 12h; };
    }

    // Collects each answer rather than the last, so a callback that is called twice fails the
    // comparison with a single value.
    std::vector<bool> signIn() {
        std::vector<bool> answers;
        SocialManager::Init([&](bool outcome) { answers.push_back(outcome); });
        step(10);
        return answers;
    }
};

TEST_F(AchievementTest, TiersShareACountAndEachKeepsTheDayItWasCompleted) {
    setDay(2031y / 3 / 5);
    AchievementData* jumps = &registerAll({kCounted});
    jumps->AddProgress(1);
    EXPECT_TRUE(jumps->Progresses()[0].Completed());
    EXPECT_EQ(jumps->Progresses()[1].GetProgressPrecent(), 12) << "12.5 goes to the even neighbour";
    // The count is now 3, and 3 of 8 is 37.5 percent, whose even neighbour is 38.
    jumps->AddProgress(2);
    EXPECT_EQ(jumps->Progresses()[1].GetProgressPrecent(), 38);
    setDay(2032y / 7 / 9);
    jumps->SetProgress(8);
    EXPECT_EQ(prefs().getFloat("achievement_progress_jumps"), 8);

    setDay(2040y / 1 / 15);
    // A fresh registration has to find both dates in the store, not today's. The fields count
    // years from 1900 and months from 0, so 131 and 2 mean March 2031.
    jumps = &registerAll({kCounted});
    EXPECT_THAT(jumps->Progresses()[0].CompleteDate(), AllOf(Field(&tm::tm_year, 131), Field(&tm::tm_mon, 2)));
    EXPECT_THAT(jumps->Progresses()[1].CompleteDate(), AllOf(Field(&tm::tm_year, 132), Field(&tm::tm_mon, 6)));
    // A tick is 100 nanoseconds and a day has 86,400 seconds, which gives 864e9. The date is day
    // 741,505 counted from the start of year 1, plus half a day for noon. A float of that size
    // moves in steps of nearly two hours, hence the tolerance.
    constexpr float kTicksInADay = 864e9f;
    EXPECT_NEAR(prefs().getFloat("achievement_completeDate_jumps_1") / kTicksInADay, 741'505.5f, 1);

    prefs().remove("achievement_completeDate_jumps_1");
    // A completed tier whose date is missing gets the current day, here in 2040.
    EXPECT_EQ(registerAll({kCounted}).Progresses()[0].CompleteDate().tm_year, 140);
}

TEST_F(AchievementTest, ACompletedTierStaysCompletedWhenItsMeasureFalls) {
    constexpr auto kDailyBest = "{id: best, outerReference: {outerReferenceKey: best}, progresses: "
                                "[{googlePlayId: three, targetProgress: 3}, {googlePlayId: five, targetProgress: 5}]}";
    games.signedIn = true;
    setDay(2031y / 3 / 5);
    prefs().setInt("best", 5);
    registerAll({kDailyBest}).SaveProgress();

    // The next day's first fish, in the same run and in the next.
    setDay(2031y / 3 / 6);
    // The measure falls from 5 to 1, below both targets, and later returns to 5. Neither change
    // may reopen a tier or move its date from the 5th to the 6th.
    prefs().setInt("best", 1);
    AchievementManager::getAchievementData("best")->SaveProgress();
    AchievementData& again = registerAll({kDailyBest});
    prefs().setInt("best", 5);
    again.SaveProgress();
    step(10);
    for (const AchievementProgress& tier : again.Progresses()) {
        EXPECT_TRUE(tier.Completed()) << tier.ProgressId();
        EXPECT_EQ(tier.CompleteDate().tm_mday, 5) << tier.ProgressId();
    }
    // Three saves of two tiers make six reports, each at 100 even while the measure was 1.
    EXPECT_THAT(games.reports, AllOf(SizeIs(6), Each(Pair(_, 100))));
}

TEST_F(AchievementTest, OuterReferencesReadTheStoreAndCannotBeSet) {
    // The second chapter has sixteen levels, so level2-17 must not be counted and the expected
    // figure is 2.
    for (const char* key : {"level1-1", "level2-1", "level2-16", "level2-17", "skin_02"}) prefs().setInt(key, 1);
    prefs().setInt("count_2", 5);
    prefs().setFloat("count_{0}", 5.5f);
    const std::pair<const char*, float> cases[] = {
        {"chapter", 2},
        {"skin", 1},
        {"{outerReferenceKey: 'count_{0}', outerReferenceEmbedIndex: true}", 5},
        {"{outerReferenceKey: 'count_{0}'}", 5.5f},
    };
    for (const auto& [reference, secondTier] : cases) {
        auto& achievement =
            registerAll({fmt::format("{{id: a, outerReference: {}, progresses: [{{}}, {{}}]}}", reference)});
        // Both calls must leave the value to the store and write no count of their own.
        achievement.AddProgress(1);
        achievement.SetProgress(99);
        EXPECT_EQ(achievement.Progresses()[1].Progress(), secondTier) << reference;
        EXPECT_FALSE(prefs().has("achievement_progress_a"));
    }
}

TEST_F(AchievementTest, OfTwoWithOneIdTheFirstWins) {
    // The second has no tiers, so finding two below proves which one was kept. The entry with an
    // empty id is dropped.
    registerAll({kCounted, "{id: jumps}", "{id: ''}"});
    EXPECT_EQ(AchievementManager::AchievementDataDictionary().size(), 1u);
    EXPECT_EQ(AchievementManager::getAchievementData("jumps")->Progresses().size(), 2u);
}

TEST_F(AchievementTest, TheGamesOwnAreRegisteredWithTheirTextsAndIcons) {
    AchievementManager::achievementDataSetup(RootGameManager::GameData()->achievementDatas);
    for (const char* id :
         {"completeChapter", "collectFish", "completeGame", "challengePerfectDays", "challengeFishDays",
          "challengeFishToday", "collectPostCard", "collectPostCardPiece", "collectSkin"}) {
        AchievementData* const achievement = AchievementManager::getAchievementData(id);
        ASSERT_TRUE(achievement) << id;
        for (const AchievementProgress& tier : achievement->Progresses())
            EXPECT_TRUE(tier.Icon() && !tier.Title().empty() && !tier.Description().empty() && !tier.Completed()) << id;
    }

    games.signedIn = true;
    ItemManager::_instance->addBox("level1-2");
    EXPECT_THAT(games.reports, Contains(Pair("collect-fish-1", 20)));
}

TEST_F(AchievementTest, AReportIsTriedThreeTimesAndStaysPendingUntilItIsConfirmed) {
    games.signedIn = true;
    // After two failures the third try succeeds and 40 is confirmed. After three the stored figure
    // is 0, which marks the report as pending, although the round before left 40 there.
    for (const auto& [failures, confirmed] : {std::pair{2, 40.f}, {3, 0.f}}) {
        games.reports.clear();
        games.failingReports = failures;
        SocialManager::ReportProgress("one", 40);
        step(10);
        EXPECT_EQ(games.reports.size(), 3u);
        EXPECT_EQ(prefs().getFloat("ProgressReported_one", -1), confirmed);
    }
}

TEST_F(AchievementTest, SigningInReportsWhatIsPendingOrAllAfterAnOldVersion) {
    games.signsInSilently = true;
    engine::device().version = "1.13.2";
    // The border lies between 1.11.9 and 1.12.0: before it both tiers are reported again, after it
    // just the pending one. An empty version stands for a missing key.
    for (const auto& [lastVersion, reports] : {std::pair{"", 1u}, {"1.12.0", 1u}, {"1.11.9", 2u}}) {
        games.signedIn = false;
        games.reports.clear();
        // Done while signed out, so nothing is sent yet. At 4 of 8 the second tier is pending with
        // 50, and the next line marks the first as confirmed.
        registerAll({kCounted}).SetProgress(4);
        prefs().setFloat("ProgressReported_one", 100);
        prefs().remove("reported_version");
        if (*lastVersion) prefs().setString("reported_version", lastVersion);

        EXPECT_THAT(signIn(), ElementsAre(true));
        EXPECT_THAT(games.reports, AllOf(SizeIs(reports), Contains(Pair("eight", 50)))) << lastVersion;
        EXPECT_EQ(prefs().getString("reported_version"), "1.13.2");
    }
}

TEST_F(AchievementTest, ASilentSignInFallsBackToThePromptAndAnswersOnce) {
    EXPECT_THAT(signIn(), ElementsAre(false));
    games.signsInAtPrompt = true;
    EXPECT_THAT(signIn(), ElementsAre(true));
    // False here means that no new sign-in took place, not that the player is signed out.
    EXPECT_THAT(signIn(), ElementsAre(false)) << "she is signed in already";

    games.signedIn = false;
    SocialManager::ManualSignIn();
    EXPECT_THAT(signIn(), ElementsAre(false)) << "a sign-in is under way";
}

TEST_F(AchievementTest, OnlyAFirstPlayRestoresTheCloudSave) {
    games.signsInSilently = true;
    games.bytes = R"({"firstOpen":1,"totalFish":7})";
    signIn();
    EXPECT_EQ(prefs().getInt("collectedBox"), 0);

    // Signing out first is needed, because a player who is signed in gets no new sign-in and so no
    // restore.
    games.signedIn = false;
    prefs().remove("firstOpen");
    EXPECT_THAT(signIn(), ElementsAre(true));
    EXPECT_EQ(prefs().getInt("collectedBox"), 7);
}

TEST(VersionTest, PartsCompareAsNumbers) {
    // Missing parts count as 0, so 1.12 equals 1.12.0. A part that is not wholly a number is 0
    // too: 1.2x equals 1, not 1.2.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"2", "10", -1},  {"1.9.3", "1.12.0", -1}, {"1.12", "1.12.0", 0}, {"1.a", "1.0", 0},
        {"1.2x", "1", 0}, {"1.12.0.1", "1.12", 1}, {"", "0.0.1", -1}};
    for (const auto& [a, b, order] : cases) EXPECT_EQ(SocialManager::CompareVersion(a, b), order) << a << " " << b;
}

} // namespace
