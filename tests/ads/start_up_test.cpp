/*
 * Checks what is settled before the first ad loads: the answer of the consent service, the country
 * of the device and the stored switch that turns ads off. The fixture stops the game first,
 * because these are read while it starts. A test arranges the fakes, starts the game and then
 * looks at its readiness, the ad requests or the detected country. What has to be in the
 * preferences or settings beforehand is written in the callback given to start.
 */
#include "ads/ad_manager.h"
#include "ads/device_country_detector.h"
#include "ads/ump_manager.h"
#include "core/root_game_manager.h"
#include "support/services_test.h"

using engine::prefs;
using Status = sdk::Consent::Status;

namespace {

class AdStartUpTest : public ServicesTest {
protected:
    AdStartUpTest() { stop(); }
    static RootGameManager& root() { return *RootGameManager::_instance; }
    static void useTracePage() { provideSettings("tracePage: https://trace.invalid/"); }
};

TEST_F(AdStartUpTest, EveryConsentOutcomeOpensTheTitleAndSomeAllowAds) {
    enum class Ads { None, General, Personal };
    const struct {
        const char* name;
        // The number in the error matters: an update that fails with 2 still allows general ads,
        // while one that fails with 1 allows none, even with the status Obtained.
        std::optional<sdk::Consent::FormError> updateError, formError;
        Status status;
        Ads expected;
    } cases[] = {
        {"not required", {}, {}, Status::NotRequired, Ads::Personal},
        {"given", {}, {}, Status::Obtained, Ads::Personal},
        {"declined", {}, {}, Status::Declined, Ads::General},
        {"out of reach", {{2}}, {}, Status::NotRequired, Ads::General},
        {"update error", {{1}}, {}, Status::Obtained, Ads::None},
        {"form error", {}, {{2}}, Status::Obtained, Ads::None},
        {"requests refused", {}, {}, Status::Required, Ads::None},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        stop();
        consent.updateError = one.updateError;
        consent.formError = one.formError;
        consent.status = one.status;
        start();
        // Consent is answered some frames after the start, so the title must not count as ready
        // yet.
        EXPECT_FALSE(root().IsUmpInitReady());
        step(10);
        EXPECT_TRUE(root().IsUmpInitReady());

        std::string failure;
        root().AdProvider()->OnRewardedFailed.add([&](const std::string& text) { failure = text; });
        root().AdProvider()->ShowRewardBasedVideo();
        step(10);
        // The first request stands for the whole run: none at all means no ads, otherwise its
        // personalised flag tells the two kinds apart.
        EXPECT_EQ(ads.requests.empty()           ? Ads::None
                  : ads.requests[0].personalised ? Ads::Personal
                                                 : Ads::General,
                  one.expected);
        EXPECT_EQ(failure, one.expected == Ads::None ? "Not initialized" : "");
    }
}

TEST_F(AdStartUpTest, AConsentServiceThatIsSilentForTenRealSecondsMeansARunWithoutAds) {
    consent.answers = false;
    start();
    // A second Init while the first question is still open must not ask again, so the count stays
    // at 1.
    root().UmpManager()->Init();
    EXPECT_EQ(consent.updates, 1);

    // With game time frozen, only a limit counted in real time can run out. The steps of 9.9 and
    // 0.2 seconds end on either side of ten.
    engine::clock().setTimeScale(0);
    stepSeconds(9.9f);
    EXPECT_FALSE(root().IsUmpInitReady());
    stepSeconds(0.2f);
    EXPECT_TRUE(root().IsUmpInitReady());

    // Neither an answer after the limit nor a reset may take the readiness back or bring ads into
    // this run.
    consent.endUpdate(std::nullopt);
    root().UmpManager()->Reset();
    step(10);
    EXPECT_TRUE(root().IsUmpInitReady());
    EXPECT_THAT(ads.requests, testing::IsEmpty());
}

TEST_F(AdStartUpTest, TheTracePageIsReadByItsFirstLocLine) {
    // The second value is the verdict, and none means nothing was learnt. The key must open its
    // line in lower case, after optional blanks, and its value must be the whole code in either
    // case: "loc=ru" counts, "LOC=RU" and "loc=RUS" do not.
    const std::pair<std::optional<std::string>, std::optional<bool>> cases[] = {
        {"ip=1\nloc=RU\n", true},
        {"a=b\r\n \t loc=ru \r\n", true},
        {"loc=DE\nloc=RU", false},
        {"loc=\nRU", false},
        {"xloc=RU\nLOC=RU", false},
        {"loc=RUS", false},
        {"", false},
        {{}, {}},
    };
    for (const auto& [body, russian] : cases) {
        SCOPED_TRACE(body.value_or("no reply"));
        stop();
        start(useTracePage);
        ASSERT_EQ(phone.requests.size(), 1u);
        phone.requests[0](body);
        EXPECT_EQ(DeviceCountryDetector::IsIpRussian(), russian);
        // A verdict is stored as 1 or 0. Without a reply nothing is written, so the default of -1
        // comes back.
        EXPECT_EQ(prefs().getInt("ip_country_ru", -1), russian ? *russian : -1);
        EXPECT_FALSE(DeviceCountryDetector::IsLikelyRussianDevice()) << "the answer came too late for this run";
    }
}

TEST_F(AdStartUpTest, AFreshAnswerBeatsTheStoredOneAndTelephonyAddsToEither) {
    // A null fresh means that no reply arrives. In the first case German telephony does not
    // outweigh the stored 1: telephony can only add a yes, and either the SIM or the mobile
    // network is enough.
    const struct {
        int stored;
        const char* fresh;
        std::optional<std::string> sim;
        const char* mobileNetwork;
        bool russian;
    } cases[] = {
        {1, nullptr, "de", "de", true}, {1, "loc=DE", "", "", false}, {0, "loc=RU", "", "", true},
        {0, "loc=DE", "", "ru", true},  {0, nullptr, {}, "Ru", true}, {0, nullptr, {}, "", false},
    };
    for (const auto& one : cases) {
        stop();
        phone.sim = one.sim;
        phone.mobileNetwork = one.mobileNetwork;
        start([&] {
            useTracePage();
            prefs().setInt("ip_country_ru", one.stored);
            // Detection is begun by hand inside the callback, so that its request can be answered
            // before the run reads the country.
            DeviceCountryDetector::StartBackgroundIpDetection();
            if (one.fresh) phone.requests.at(0)(one.fresh);
        });
        // The pointer difference prints the index of the failing case.
        EXPECT_EQ(DeviceCountryDetector::IsLikelyRussianDevice(), one.russian) << &one - cases;
    }
}

TEST_F(AdStartUpTest, NothingIsAskedWithTheShippedSettingsOrWhileOffline) {
    start();
    EXPECT_THAT(phone.requests, testing::IsEmpty());
    phone.online = false;
    // Now the page is set, so only the missing network can keep the request back.
    start(useTracePage);
    EXPECT_THAT(phone.requests, testing::IsEmpty());
}

TEST_F(AdStartUpTest, TheStoredSwitchTurnsAdsOffFromTheStart) {
    start([] { prefs().setInt("skipAd", 2); });
    step(10);
    EXPECT_TRUE(AdManager::IsSkipAds());
    EXPECT_THAT(ads.requests, testing::IsEmpty());
}

} // namespace
