/*
 * Runs the same checks against two ad networks, with the SIM country deciding which provider the
 * game builds. A test first sets the fake ads, phone or consent as it needs, then calls startAds,
 * which starts the game with ad units and subscribes to the provider's events. These collect as
 * words in one shared list, which eventsOf empties after making a request and giving it ten
 * frames. Load timing is judged apart from that, from the times the fake network noted for its
 * requests.
 */
#include "ads/ad_manager.h"
#include "ads/yandex_ad_request.h"
#include "core/game_manager.h"
#include "core/root_game_manager.h"
#include "support/services_test.h"

using sdk::AdFormat;
using testing::ElementsAre;
using testing::IsEmpty;
using Behaviour = fake::Ads::Behaviour;

namespace {

enum class Network { Global, Regional };

class ProviderTest : public ServicesTest, public testing::WithParamInterface<Network> {
protected:
    // The country and the ad units must be in place before the game starts, so whatever the base
    // has running is stopped and startAds does the starting.
    ProviderTest() { stop(); }

    bool regional() const { return GetParam() == Network::Regional; }
    static IAdProvider& provider() { return *RootGameManager::_instance->AdProvider(); }

    /// Runs until the network has started and its first loads have been answered.
    void startAds(const std::string& units = "[unit]") {
        phone.sim = regional() ? "RU" : "de";
        start([&] {
            // Doubled braces come out as single ones and {1} is used twice, so the default gives
            // "globalAdUnits: {interstitial: [unit], rewarded: [unit]}".
            provideSettings(fmt::format("{0}: {{interstitial: {1}, rewarded: {1}}}",
                                        regional() ? "regionalAdUnits" : "globalAdUnits", units));
        });
        passTitle();
        step(10);
        // A test may call startAds several times, so words left from an earlier run are dropped.
        heard.clear();
        provider().OnInterstitialShown.add([this] { heard.push_back("shown"); });
        provider().OnInterstitialClosed.add([this] { heard.push_back("closed"); });
        provider().OnRewardedShown.add([this] { heard.push_back("video shown"); });
        provider().OnRewardedRewarded.add([this] { heard.push_back("paid"); });
        provider().OnRewardedClosed.add([this] { heard.push_back("video closed"); });
        provider().OnRewardedFailed.add([this](const std::string& text) { heard.push_back("failed: " + text); });
    }

    // The list is emptied as it is returned, so the next call sees only what came after. Words
    // from a request made directly before this call are included.
    std::vector<std::string> eventsOf(void (IAdProvider::*request)()) {
        (provider().*request)();
        step(10);
        return std::exchange(heard, {});
    }

    /// The whole seconds between one load and the next.
    std::vector<long> waits(AdFormat format) const {
        // Loads at 0, 5 and 15 seconds give 5 and 10. Fewer than two loads give an empty list, on
        // which back() must not be called.
        std::vector<long> all;
        std::optional<double> last;
        for (const fake::Ads::Request& request : ads.requests) {
            if (request.format != format) continue;
            if (last) all.push_back(std::lround(request.time - *last));
            last = request.time;
        }
        return all;
    }

    std::vector<std::string> heard;
};

constexpr auto kInterstitial = &IAdProvider::ShowInterstitial;
constexpr auto kVideo = &IAdProvider::ShowRewardBasedVideo;

INSTANTIATE_TEST_SUITE_P(Ads, ProviderTest, testing::Values(Network::Global, Network::Regional),
                         [](const auto& which) { return which.param == Network::Global ? "Global" : "Regional"; });

TEST_P(ProviderTest, TheCountryChoosesTheProvider) {
    startAds();
    EXPECT_EQ(dynamic_cast<YandexAdRequest*>(&provider()) != nullptr, regional());
    EXPECT_EQ(consent.updates, regional() ? 0 : 1);
}

TEST_P(ProviderTest, AnInterstitialIsShownOnceAndReplacedHalfASecondLater) {
    startAds();
    EXPECT_THAT(eventsOf(kInterstitial), ElementsAre("shown", "closed"));
    EXPECT_EQ(GameManager::adWatched, 1);
    ads.requests.clear();
    // Two quarter seconds bracket the delay: no load after the first, a usable replacement after
    // the second.
    stepSeconds(0.25f);
    EXPECT_THAT(ads.requests, IsEmpty());
    stepSeconds(0.25f);
    EXPECT_THAT(eventsOf(kInterstitial), ElementsAre("shown", "closed"));
    // The replacement has just been used and the next is not loaded yet, but the caller still gets
    // its close, without which it would wait for ever.
    EXPECT_THAT(eventsOf(kInterstitial), ElementsAre("closed"));
}

TEST_P(ProviderTest, WhateverGoesWrongADeathEndsInOneCloseAndOneReset) {
    const std::pair<const char*, std::function<void()>> troubles[] = {
        {"no fill", [&] { ads.behaviour = Behaviour::NoFill; }},
        {"failure to show", [&] { ads.behaviour = Behaviour::FailsToShow; }},
        {"offline", [&] { phone.online = false; }},
        {"no answer to a load", [&] { ads.behaviour = Behaviour::NeverLoads; }},
        {"no answer to start-up", [&] { ads.starts = false, ads.behaviour = Behaviour::NeverLoads; }},
    };
    for (const auto& [name, cause] : troubles) {
        SCOPED_TRACE(name);
        stop();
        // The trouble is set between stop and startAds, so even the first loads meet it.
        cause();
        startAds("[first, second]");
        loadLevel("map: |\n  .C.\n  ###", "level2-1");
        for (int attempt = 0; attempt < 2; ++attempt) {
            const int scenesBefore = engine::scenes().entered();
            // One short of the limit, so the death that follows is the one that calls for an ad.
            PlayerPlatformerController::deadCount = PlayerPlatformerController::playAdDeadTime - 1;
            cat().die(true, "Trap");
            stepSeconds(6);
            // How often the missing network is reported is left open; only the closes are counted.
            std::erase(heard, "failed: No network connection");
            EXPECT_THAT(std::exchange(heard, {}), ElementsAre("closed"));
            EXPECT_EQ(engine::scenes().entered(), scenesBefore + 1);
            EXPECT_FALSE(cat().isDead);
        }
        EXPECT_EQ(GameManager::adWatched, 0);
    }
}

TEST_P(ProviderTest, TheNextSlotStandsInForOneThatFailsToShow) {
    startAds("[broken, sound]");
    EXPECT_THAT(eventsOf(kInterstitial), ElementsAre("shown", "closed"));
    std::vector<std::string> events = eventsOf(kVideo);
    // Whether the broken slot also announces itself is left open, but pay and close must come
    // exactly once.
    std::erase(events, "video shown");
    EXPECT_THAT(events, ElementsAre("paid", "video closed"));
}

TEST_P(ProviderTest, FailedLoadsBackOffExceptTheGlobalInterstitials) {
    ads.behaviour = Behaviour::NoFill;
    startAds();
    // The thirteen waits add up to 390 + 60 = 450 seconds, and the next load would come only at
    // 510. In the same time a steady five seconds gives about 90 waits, hence the bound of 80.
    stepSeconds(455);
    const auto growing = ElementsAre(5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 60);
    EXPECT_THAT(waits(AdFormat::Rewarded), growing);
    if (regional())
        EXPECT_THAT(waits(AdFormat::Interstitial), growing);
    else
        EXPECT_THAT(waits(AdFormat::Interstitial), testing::AllOf(testing::Each(5), testing::SizeIs(testing::Gt(80u))));

    // A success starts the back-off afresh.
    ads.behaviour = Behaviour::Works;
    // No wait is longer than sixty seconds, so the pending retry falls within this step and
    // succeeds.
    stepSeconds(60);
    ads.behaviour = Behaviour::NoFill;
    // Using up the loaded video forces a new load, which fails. Its retry comes after 5 seconds,
    // not 60, if the success reset the wait.
    eventsOf(kVideo);
    stepSeconds(6);
    EXPECT_EQ(waits(AdFormat::Rewarded).back(), 5);
}

TEST_P(ProviderTest, AVideoIsShownOnceWhetherItWasReadyOrHadToBeLoaded) {
    startAds();
    const auto watched = ElementsAre("video shown", "paid", "video closed");
    // This request and the one inside eventsOf fall in the same frame, and together they must give
    // a single showing.
    provider().ShowRewardBasedVideo();
    EXPECT_THAT(eventsOf(kVideo), watched);
    provider().ResetRewardedVideo();
    EXPECT_THAT(eventsOf(kVideo), watched);
}

TEST_P(ProviderTest, AnAbandonedVideoNeverShowsHoweverLateItWasAbandoned) {
    startAds();
    // Abandoned in the very frame of the request, and one frame later. The last reset goes through
    // eventsOf, whose ten frames would let a late video show itself.
    for (const int frames : {0, 1}) {
        provider().ResetRewardedVideo();
        provider().ShowRewardBasedVideo();
        step(frames);
        EXPECT_THAT(eventsOf(&IAdProvider::ResetRewardedVideo), IsEmpty()) << frames;
    }
}

TEST_P(ProviderTest, AVideoThatCannotBeHadSaysWhy) {
    ads.behaviour = Behaviour::FailsToShow;
    startAds();
    // Only the last word is compared, since other events may come before the failure.
    EXPECT_EQ(eventsOf(kVideo).back(), "failed: broken");
    ads.behaviour = Behaviour::NoFill;
    EXPECT_THAT(eventsOf(kVideo), ElementsAre(regional() ? "failed: no fill" : "failed: cause | no fill"));

    phone.online = false;
    if (!regional()) {
        EXPECT_THAT(eventsOf(kVideo), ElementsAre("failed: No network connection"));
        return;
    }
    // The regional provider waits for the network instead.
    EXPECT_THAT(eventsOf(kVideo), IsEmpty());
    phone.online = true;
    ads.behaviour = Behaviour::Works;
    // No new request is made here: the one from the offline time must be answered by itself.
    stepSeconds(6);
    EXPECT_THAT(heard, ElementsAre("video shown", "paid", "video closed"));
}

TEST_P(ProviderTest, WithAdsOffNothingLoadsOrShowsAndAVideoPaysAtOnce) {
    startAds();
    ads.requests.clear();
    AdManager::setIsSkipAdsInt(2);
    EXPECT_EQ(engine::prefs().getInt("skipAd"), 2);
    // The close still comes, so a caller that goes on only after it is not held up.
    EXPECT_THAT(eventsOf(kInterstitial), ElementsAre("closed"));
    EXPECT_THAT(eventsOf(kVideo), ElementsAre("paid"));
    EXPECT_THAT(ads.requests, IsEmpty());

    AdManager::setIsSkipAds(false);
    // No frame runs in between, so both loads are requested within the call that turns ads back
    // on.
    EXPECT_EQ(ads.requests.size(), 2u);
}

TEST_P(ProviderTest, AnswersThatComeAfterTheProviderHasGoneAreDropped) {
    startAds();
    provider().ShowInterstitial();
    provider().ShowRewardBasedVideo();
    // Cleared after the requests, so that only what arrives once the provider is shut down can
    // count.
    heard.clear();
    RootGameManager::_instance->adManager->Deinit();
    stepSeconds(1);
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
