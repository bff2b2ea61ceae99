/*
 * Drives the event and crash reporters against a fake that records events, keys and log lines. A
 * test ends the dependency check by hand: calls made before that are dropped, except for start-up
 * phases, which wait and are written once it succeeds. After a successful check, events and keys
 * go through.
 */
#include "core/startup_diagnostics.h"
#include "services/crashlytics_reporter.h"
#include "services/firebase_manager.h"
#include "support/services_test.h"

using namespace testing;
using Check = sdk::ReportingApp::DependencyStatus;
using Event = fake::Reporting::Event;

namespace {

class ReportingTest : public ServicesTest {
protected:
    // The check is still open after this, so each test decides when and how it ends.
    ReportingTest() { start(); }
};

TEST_F(ReportingTest, OnlyStartUpPhasesWaitForTheCheck) {
    FirebaseManager::Die("level1-1", "Trap");
    CrashlyticsReporter::SetPlayerStateKey(CrashlyticsReporter::PlayerState::Dead);
    CrashlyticsReporter::Log("dropped");
    StartupDiagnostics::SetPhase("");
    { const auto scope = StartupDiagnostics::Scope("mine"); }
    EXPECT_THAT(reporting.lines, IsEmpty());

    reporting.endCheck(Check::Available);
    EXPECT_THAT(reporting.events, IsEmpty());
    // ElementsAre allows no further key, so the player state set before the check is shown to be
    // lost. Of the phases, the key keeps just the last.
    EXPECT_THAT(reporting.keys, ElementsAre(Pair("startup_phase", "firebase.deps.end"), Key("startup_phase_ms")));
    // The plus sign asks for at least one character of name, so the empty phase must have left no
    // line.
    EXPECT_THAT(reporting.lines, Each(MatchesRegex(R"(\[StartupDiag\] [a-zA-Z._]+ t=[0-9]+ms)")));
    EXPECT_THAT(reporting.lines.front(), HasSubstr("firebase.deps.begin"));
    EXPECT_THAT(std::vector(reporting.lines.end() - 3, reporting.lines.end() - 1),
                ElementsAre(HasSubstr("mine.begin"), HasSubstr("mine.end")));
}

TEST_F(ReportingTest, AFailedCheckLeavesBothServicesOff) {
    reporting.endCheck(Check::Unavailable);
    FirebaseManager::ClearData();
    CrashlyticsReporter::ClearLevelData();
    EXPECT_THAT(reporting.events, IsEmpty());
    // No key at all means that the waiting phases are not written either.
    EXPECT_THAT(reporting.keys, IsEmpty());
}

TEST_F(ReportingTest, EventsKeepTheirSpellingAndTheirTypes) {
    reporting.endCheck(Check::Available);
    FirebaseManager::CompleteLevel("level2-13", 3, "FirstGet", 12.5f, 1, "AdActive");
    FirebaseManager::FinishGame(7, 0.5f);
    FirebaseManager::WatchStory("1-1");
    FirebaseManager::WatchCheckPointAd("2-13");
    FirebaseManager::VideoAdEvent(AdStatus::Request);
    FirebaseManager::InterstitialAdEvent(AdStatus::FailToLoad, "why");

    using Int = std::int64_t;
    // Values are compared with their types, so a count that came as a double would fail. 12.5 and
    // 0.5 are exact in binary, so widening them from float to double changes nothing.
    const std::vector<Event> expected{
        {"CompleteLevel",
         {{"Level", "level2_13"},
          {"DeadCount", Int{3}},
          {"GetFish", "FirstGet"},
          {"FinishTime", 12.5},
          {"AdWatached", Int{1}},
          {"AdCheckPoint", "AdActive"}}},
        {"FinishGame", {{"DeadCount", Int{7}}, {"PlayedTime", 0.5}}},
        {"WatchStory", {{"StoryId", "1_1"}}},
        {"CheckPointAd", {{"Level", "2_13"}}},
        {"AdVideo", {{"AdStatus", "Request"}}},
        {"AdInterstitial", {{"AdStatus", "FailToLoad"}, {"Message", "why"}}},
    };
    EXPECT_EQ(reporting.events, expected);
}

TEST_F(ReportingTest, ADeathIsReportedWithItsSceneAndItsKiller) {
    reporting.endCheck(Check::Available);
    passTitle();
    loadLevel("map: |\n  .C.\n  ###", "level2-13");
    cat().die(true, "Monster");
    EXPECT_THAT(reporting.events, Contains(Event{"Die", {{"Level", "level2_13"}, {"KilledBy", "Monster"}}}));
    // The scene key keeps the dash of level2-13, while the event above has an underscore in its
    // place.
    EXPECT_THAT(reporting.keys, IsSupersetOf({Pair("Current_Scene", "level2-13"), Pair("Player_State", "Dead")}));
}

} // namespace
