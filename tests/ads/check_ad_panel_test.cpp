/*
 * Plays through the ad checkpoint's panel with fake ad and reporting services: a video that hangs,
 * fails, is given up, succeeds or has no provider. Most tests begin with `openPanel`, which walks
 * the cat to the checkpoint and leaves the game paused behind the offer. They then click or tap as
 * a player would, and judge by which parts are shown, whether time runs and whether a checkpoint
 * was set.
 */
#include "ads/ad_manager.h"
#include "ads/check_ad_panel.h"
#include "core/root_game_manager.h"
#include "support/services_test.h"
#include "world/goals/check_point.h"

using engine::Button;
using Behaviour = fake::Ads::Behaviour;
using Event = fake::Reporting::Event;

namespace {

class CheckAdPanelTest : public ServicesTest {
protected:
    // The behaviour is set before the start, so that it already holds for any video loaded early.
    // A failed assertion here leaves only this helper, and the test itself runs on.
    void openPanel(Behaviour behaviour) {
        ads.behaviour = behaviour;
        start();
        passTitle();
        loadLevel("map: |\n  .C..A...\n  ########\nlegend: {A: {template: ad-checkpoint}}");
        runTo(4.5f);
        tap(Button::Active);
        step();
        ASSERT_TRUE(paused());
    }

    static bool paused() { return engine::clock().timeScale() == 0; }
    static bool shown(const char* name) { return object("checkpoint-ad").find(name)->active(); }
};

TEST_F(CheckAdPanelTest, AVideoThatNeverLoadsCanBeCancelledAfterFifteenRealSeconds) {
    openPanel(Behaviour::NeverLoads);
    // The second round shows that the wait begins anew with each try. At 14.8 seconds there is
    // still no way out, at 15.1 there is, and the button pressed in between changes nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        click("watch-video");
        stepSeconds(10);
        tap(Button::Active);
        stepSeconds(4.8f);
        EXPECT_TRUE(shown("loading") && !shown("cancel-video"));
        stepSeconds(0.3f);
        click("cancel-video");
        EXPECT_TRUE(shown("offer") && !shown("loading") && paused());
    }
    click("close-offer");
    // Cancelling led back to the offer; closing that resumes the game without granting the
    // checkpoint.
    EXPECT_FALSE(paused() || shown("offer") || CheckPoint::currentCheckPoint);
}

TEST_F(CheckAdPanelTest, AFailureLeavesThePanelOpenForAnotherTry) {
    openPanel(Behaviour::FailsToShow);
    click("watch-video");
    step(5);
    EXPECT_TRUE(shown("failure") && !shown("loading") && paused());

    ads.behaviour = Behaviour::Works;
    click("watch-video");
    step(10);
    EXPECT_TRUE(CheckPoint::currentCheckPoint && !paused() && !shown("offer"));
}

TEST_F(CheckAdPanelTest, ClosingThePanelGivesUpTheVideoThatItWasWaitingFor) {
    openPanel(Behaviour::NoFill);
    tap(Button::Jump);
    step(5);
    ASSERT_TRUE(shown("loading")) << "the slot's reload stands still in the pause";
    tap(Button::Cancel);
    // Videos would work from here on, so a request that outlived the panel would show itself by
    // setting the checkpoint.
    ads.behaviour = Behaviour::Works;
    stepSeconds(10);
    EXPECT_FALSE(paused() || CheckPoint::currentCheckPoint);
}

TEST_F(CheckAdPanelTest, AnAdCheckpointIsReportedOnlyWhenAVideoHasPaidForIt) {
    // With ads off the checkpoint is set at once, without a pause or a report. Otherwise the video
    // must be watched first, and exactly one event names the level.
    for (const auto& [adsOff, level] : {std::pair{true, "level1-2"}, {false, "level2-13"}}) {
        SCOPED_TRACE(level);
        stop();
        start();
        reporting.endCheck(sdk::ReportingApp::DependencyStatus::Available);
        AdManager::setIsSkipAds(adsOff);
        passTitle();
        loadLevel("map: |\n  .C..A...\n  ########\nlegend: {A: {template: ad-checkpoint}}", level);
        runTo(4.5f);
        tap(Button::Active);
        step();
        EXPECT_NE(paused(), adsOff);
        if (!adsOff) click("watch-video");
        step(5);

        EXPECT_TRUE(CheckPoint::currentCheckPoint && !paused());
        EXPECT_EQ(CheckPoint::state,
                  adsOff ? CheckPoint::AdCheckPointState::PaidActive : CheckPoint::AdCheckPointState::AdActive);
        // Other events may be reported along the way, so only this kind is compared.
        std::vector<Event> reported;
        std::ranges::copy_if(reporting.events, std::back_inserter(reported),
                             [](const Event& event) { return event.name == "CheckPointAd"; });
        const std::vector<Event> paidFor{{"CheckPointAd", {{"Level", "2_13"}}}};
        EXPECT_EQ(reported, adsOff ? std::vector<Event>() : paidFor);
    }
}

TEST_F(CheckAdPanelTest, WithNoProviderTheCheckpointIsFree) {
    openPanel(Behaviour::Works);
    // The provider goes while the offer is already open. No step follows the click, so the
    // checkpoint has to be granted at once.
    RootGameManager::_instance->adManager->Deinit();
    click("watch-video");
    EXPECT_TRUE(CheckPoint::currentCheckPoint && !paused());
}

} // namespace
