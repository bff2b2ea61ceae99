/*
 * Declares the provider that plugs the global network into `SlotAdProvider`, whose base logic
 * decides when each override runs.
 */
#pragma once

#include "ads/slot_ad_provider.h"

class UmpManager;

/// The provider for the global network. It starts only once the consent manager allows it.
class AdMobRequest final : public SlotAdProvider {
public:
    // Both references are kept, so their targets must outlive the provider. `AdManager` declares
    // `consent` before `provider`, and so destroys it later.
    AdMobRequest(sdk::GlobalAds& adNetwork, const UmpManager& consentManager);

    void Deinit() override;
    void OnSkipAdsChanged() override;

private:
    void start() override;
    // An ad that is held but can no longer be shown counts as not ready, which lets `load` replace
    // it.
    bool isReady(const Slot& slot) const override { return slot.LoadedAd && slot.LoadedAd->CanShowAd(); }
    void request(Slot& slot) override;
    void loadAllRewarded() override;
    std::string showFailureText(const std::string& message) const override;
    void onRewardedAsked() override;
    void showRewarded(Slot& slot) override;
    void onRewardedFinished() override;
    void failRewarded(const std::string& text) override;

    void onStarted();
    static void destroyAds(std::vector<Slot>& slots);

    sdk::GlobalAds& network;
    const UmpManager& consent;
    // True from the call to `Initialize` until its answer.
    bool initializing = false;
};
