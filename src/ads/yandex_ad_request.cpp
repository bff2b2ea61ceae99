/*
 * Runs the regional network's interstitials and rewarded videos through the slots that the base
 * class keeps. Starting makes one loader for each of the two formats, and a request then goes to
 * the loader of its slot's format, with both possible answers passed through onMainLoop. Skipping
 * ads and shutting down destroy the ads in the slots but leave the loaders in place.
 */
#include "ads/yandex_ad_request.h"

#include "ads/ad_manager.h"
#include "core/startup_diagnostics.h"
#include "services/crashlytics_reporter.h"

YandexAdRequest::YandexAdRequest(sdk::RegionalAds& adNetwork)
    : SlotAdProvider(Settings::get().regionalAdUnits), network(adNetwork) {}

void YandexAdRequest::start() {
    const auto phase = StartupDiagnostics::Scope("yandex.init");
    network.SetUserConsent(true);
    network.SetAgeRestrictedUser(false);
    // request uses the loaders without a null check, so both have to exist before loadAll.
    _interstitialLoader = network.CreateLoader(sdk::AdFormat::Interstitial);
    _rewardedLoader = network.CreateLoader(sdk::AdFormat::Rewarded);
    initialized = true;
    loadAll();
}

void YandexAdRequest::request(Slot& slot) {
    report(slot, AdStatus::Request);
    // Both callbacks keep a reference to the slot, so it must stay where it is until the answer
    // has come.
    const auto loaded = [this, &slot](const std::shared_ptr<sdk::FullScreenAd>& ad) { onLoaded(slot, ad); };
    const auto failed = [this, &slot](const std::string& why) { onLoadFailed(slot, why.empty() ? "Unknown" : why); };
    const auto& loader = slot.format == sdk::AdFormat::Interstitial ? _interstitialLoader : _rewardedLoader;
    loader->LoadAd(slot.AdUnitId, onMainLoop(loaded), onMainLoop(failed));
}

void YandexAdRequest::onRewardedAsked() {
    CrashlyticsReporter::Log("Ask to show reward video (Yandex)");
}

void YandexAdRequest::onRewardedOpened(const Slot& slot) {
    report(slot, AdStatus::Opened);
    OnRewardedShown();
}

void YandexAdRequest::failRewarded(const std::string& text) {
    endRewardedRequest();
    OnRewardedFailed(text);
}

void YandexAdRequest::OnSkipAdsChanged() {
    if (AdManager::IsSkipAds())
        destroyAds();
    else
        loadAll();
}

void YandexAdRequest::Deinit() {
    destroyAds();
    initialized = false;
}

void YandexAdRequest::destroyAds() {
    for (Slot& slot : interstitialSlots) slot.Destroy();
    for (Slot& slot : rewardedSlots) slot.Destroy();
}
