/*
 * Supplies the global network's side of the slot logic: starting it, requesting ads and failing a
 * rewarded request. `start` leads to `onStarted`, which loads the slots, and `request` routes each
 * answer to `onLoaded` or `onLoadFailed`. Network answers come back through `onMainLoop`, so slots
 * are changed there and an answer for a destroyed provider is dropped.
 */
#include "ads/ad_mob_request.h"

#include "ads/ad_manager.h"
#include "ads/ump_manager.h"
#include "core/startup_diagnostics.h"
#include "sdk/network.h"
#include "services/crashlytics_reporter.h"

namespace {

constexpr auto kNoErrorMessage = "No error message";
constexpr float kLostAdRetrySeconds = 5;

} // namespace

AdMobRequest::AdMobRequest(sdk::GlobalAds& adNetwork, const UmpManager& consentManager)
    : SlotAdProvider(Settings::get().globalAdUnits), network(adNetwork), consent(consentManager) {}

void AdMobRequest::start() {
    const auto phase = StartupDiagnostics::Scope("admob.init");
    // Consent is tested first, so a refused start leaves `initializing` false and a later `Init`
    // can try again. The exchange turns away a second start while the first awaits its answer.
    if (!consent.CanRequestAds() || std::exchange(initializing, true)) return;
    network.SetRequestConfiguration({});
    network.Initialize(onMainLoop([this] { onStarted(); }));
}

void AdMobRequest::onStarted() {
    StartupDiagnostics::SetPhase("admob.init.callback");
    initializing = false;
    // Must be set before `loadAll`, because `load` ignores slots until then.
    initialized = true;
    const auto phase = StartupDiagnostics::Scope("admob.on_init");
    const auto loading = StartupDiagnostics::Scope("admob.load_ads");
    loadAll();
}

void AdMobRequest::request(Slot& slot) {
    if (slot.format == sdk::AdFormat::Rewarded) report(slot, AdStatus::Request);
    sdk::GlobalAds::AdRequest adRequest;
    // For AdMob, `npa` set to 1 asks for non-personalized ads.
    if (!consent.HasUserConsentForMediation()) adRequest.Extras.emplace("npa", "1");

    const auto onAnswer = [this, &slot](const std::shared_ptr<sdk::FullScreenAd>& ad,
                                        const std::optional<sdk::GlobalAds::LoadError>& error) {
        if (ad && !error) return onLoaded(slot, ad);
        // Interstitials are tried again at a steady pace; only rewarded ads back off.
        if (slot.format == sdk::AdFormat::Interstitial) slot.ReloadBackoff = 0;
        // With the backoff zeroed, a failed interstitial waits 0 + 5 = 5 seconds each time, while
        // rewarded failures in a row wait 5, 10, 15 and so on.
        onLoadFailed(slot, error ? fmt::format("{} | {}", error->cause, error->message) : kNoErrorMessage);
    };
    network.Load(slot.format, slot.AdUnitId, adRequest, onMainLoop(onAnswer));
}

void AdMobRequest::loadAllRewarded() {
    // Offline, the request is failed at once instead of leaving the slots to wait for a reload.
    if (sdk::isNetworkReachable())
        loadEach(rewardedSlots);
    else
        failRewarded("No network connection");
}

std::string AdMobRequest::showFailureText(const std::string& message) const {
    return message.empty() ? kNoErrorMessage : message;
}

void AdMobRequest::onRewardedAsked() {
    CrashlyticsReporter::Log("Ask to show reward video");
}

void AdMobRequest::showRewarded(Slot& slot) {
    // Raised before the ad plays, not from its opened callback, so it also comes before a failure,
    // and again for a slot that stands in.
    OnRewardedShown();
    if (slot.LoadedAd) return play(slot);
    failRewarded("Try to show video but ad is null");
    if (!AdManager::IsSkipAds()) after(kLostAdRetrySeconds, [this] { loadAllRewarded(); });
}

void AdMobRequest::onRewardedFinished() {
    CrashlyticsReporter::Log("Video close handle finished");
}

void AdMobRequest::failRewarded(const std::string& text) {
    CrashlyticsReporter::Log("Video failed: " + text);
    // The request ends before the event goes out, so a listener may ask for another video straight
    // away.
    endRewardedRequest();
    after(0, [this, text] { OnRewardedFailed(text); });
}

void AdMobRequest::OnSkipAdsChanged() {
    // Nothing is loaded yet at this point, and `loadAll` reads the switch itself once the network
    // has started.
    if (!initialized) return;
    if (AdManager::IsSkipAds()) {
        destroyAds(interstitialSlots);
        ResetRewardedVideo();
    } else if (consent.CanRequestAds()) {
        loadAll();
    }
}

void AdMobRequest::Deinit() {
    destroyAds(interstitialSlots);
    destroyAds(rewardedSlots);
}

void AdMobRequest::destroyAds(std::vector<Slot>& slots) {
    for (Slot& slot : slots) {
        if (slot.LoadedAd) report(slot, AdStatus::Destroy);
        slot.Destroy();
    }
}
