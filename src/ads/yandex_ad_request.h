/*
 * Adapts the regional network to the slot provider's hooks, adding only the loaders and what
 * differs in reporting and clean-up.
 */
#pragma once

#include "ads/slot_ad_provider.h"

/// The provider for the regional network. It starts at once, with no consent flow.
class YandexAdRequest final : public SlotAdProvider {
public:
    explicit YandexAdRequest(sdk::RegionalAds& adNetwork);

    void Deinit() override;
    void OnSkipAdsChanged() override;

private:
    void start() override;
    // A slot that still holds an ad already shown doesn't count as ready.
    bool isReady(const Slot& slot) const override { return slot.LoadedAd && !slot.WasShown; }
    void request(Slot& slot) override;
    void onRewardedAsked() override;
    void onRewardedOpened(const Slot& slot) override;
    void failRewarded(const std::string& text) override;

    void destroyAds();

    sdk::RegionalAds& network;
    // Both loaders are null until start has run.
    std::unique_ptr<sdk::RegionalAds::Loader> _interstitialLoader;
    std::unique_ptr<sdk::RegionalAds::Loader> _rewardedLoader;
};
