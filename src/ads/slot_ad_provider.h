#pragma once

#include "ads/ad_provider.h"
#include "ads/ad_status.h"
#include "ads/main_loop_client.h"
#include "sdk/ads.h"
#include "sdk/settings.h"

/// What the two networks' providers share: a slot for each ad unit, loaded ahead of time and again after each ad or
/// failure, and shown in order, with the next slot standing in for one that fails.
class SlotAdProvider : public IAdProvider, public MainLoopClient {
public:
    void Init() final;
    void ShowInterstitial() final;
    void ShowRewardBasedVideo() final;
    void ResetRewardedVideo() final;

protected:
    struct Slot {
        void Destroy();

        sdk::AdFormat format;
        std::size_t index;
        std::string AdUnitId;
        std::shared_ptr<sdk::FullScreenAd> LoadedAd;
        bool IsLoading = false;
        bool IsWaitingToReload = false;
        /// Seconds that the last scheduled reload waited.
        float ReloadBackoff = 0;
        /// The ad has been dismissed, or has failed to show.
        bool WasShown = false;
    };

    explicit SlotAdProvider(const Settings::AdUnits& units);

    /// Called on the main loop while not `initialized`.
    virtual void start() = 0;
    virtual bool isReady(const Slot& slot) const = 0;
    /// Asks the network for an ad. The answer goes to `onLoaded` or `onLoadFailed`.
    virtual void request(Slot& slot) = 0;
    virtual void loadAllRewarded() { loadEach(rewardedSlots); }
    virtual std::string showFailureText(const std::string& message) const { return message; }

    // The steps of a rewarded request.
    virtual void onRewardedAsked() = 0;
    virtual void showRewarded(Slot& slot) { play(slot); }
    virtual void onRewardedOpened(const Slot&) {}
    virtual void onRewardedFinished() {}
    virtual void failRewarded(const std::string& text) = 0;

    /// Both formats, unless ads are off.
    void loadAll();
    void loadEach(std::vector<Slot>& slots);
    void onLoaded(Slot& slot, std::shared_ptr<sdk::FullScreenAd> ad);
    void onLoadFailed(Slot& slot, const std::string& message);
    void play(Slot& slot);
    void endRewardedRequest() { processingShowVideo = showVideoOnLoaded = false; }
    static void report(const Slot& slot, AdStatus status, const std::string& message = "");

    /// Neither list changes its length, so callbacks may hold on to a slot.
    std::vector<Slot> interstitialSlots;
    std::vector<Slot> rewardedSlots;
    bool initialized = false;

private:
    void load(Slot& slot);
    void scheduleReload(Slot& slot);
    Slot* firstReady(std::vector<Slot>& slots, std::size_t from) const;
    void tryToShowInterstitial(std::size_t from);
    void showOrAwaitRewarded();
    bool tryToShowRewarded(std::size_t from);
    sdk::AdEvents interstitialEvents(Slot& slot);
    sdk::AdEvents rewardedEvents(Slot& slot);

    /// A rewarded request is pending.
    bool processingShowVideo = false;
    /// It found no ad ready, and takes the first that loads.
    bool showVideoOnLoaded = false;
};
