/*
 * Takes ad slots through loading, showing and reloading, while subclasses supply the network's
 * calls. Requests go out through `load`, and their answers return to `onLoaded` or `onLoadFailed`,
 * the latter leading through `scheduleReload` back to `load`. Showing walks the slots by index:
 * the first ready one plays, and a failed show moves on to the next. A rewarded ask that finds
 * nothing ready sets `showVideoOnLoaded`, and the next rewarded load to succeed resumes it.
 * `processingShowVideo` holds off further asks until `endRewardedRequest`.
 */
#include "ads/slot_ad_provider.h"

#include "ads/ad_manager.h"
#include "sdk/network.h"
#include "services/firebase_manager.h"

using sdk::AdFormat;

namespace {

constexpr float kBackoffStepSeconds = 5;
constexpr float kMaxBackoffSeconds = 60;
constexpr float kInterstitialReloadSeconds = 0.5f;

} // namespace

void SlotAdProvider::Slot::Destroy() {
    // Works on an empty slot too. The loading and waiting flags are left to the callers.
    if (LoadedAd) LoadedAd->Destroy();
    LoadedAd.reset();
    WasShown = false;
}

SlotAdProvider::SlotAdProvider(const Settings::AdUnits& units) {
    // The index is the list's length before the push, so slots count 0, 1, 2 in the configured
    // order, which is also the order in which they are tried.
    for (const std::string& id : units.interstitialAndroidIds)
        interstitialSlots.push_back({AdFormat::Interstitial, interstitialSlots.size(), id});
    for (const std::string& id : units.rewardedAndroidIds)
        rewardedSlots.push_back({AdFormat::Rewarded, rewardedSlots.size(), id});
}

void SlotAdProvider::Init() {
    // The test sits inside the callback so that `initialized` is read on the main loop.
    onMainLoop([this] {
        if (!initialized) start();
    })();
}

void SlotAdProvider::report(const Slot& slot, AdStatus status, const std::string& message) {
    if (slot.format == AdFormat::Interstitial)
        FirebaseManager::InterstitialAdEvent(status, message);
    else
        FirebaseManager::VideoAdEvent(status, message);
}

// Loading

void SlotAdProvider::loadAll() {
    if (AdManager::IsSkipAds()) return;
    loadEach(interstitialSlots);
    loadAllRewarded();
}

void SlotAdProvider::loadEach(std::vector<Slot>& slots) {
    for (Slot& slot : slots) load(slot);
}

void SlotAdProvider::load(Slot& slot) {
    // Slots that are loading, waiting or ready are left alone, so `loadEach` can be repeated
    // without doubling requests or discarding a good ad.
    if (!initialized || AdManager::IsSkipAds() || slot.IsLoading || slot.IsWaitingToReload || isReady(slot)) return;
    if (!sdk::isNetworkReachable()) return scheduleReload(slot);
    // A slot that is not ready may still hold a spent ad, which is released before the new
    // request.
    slot.Destroy();
    // Set before the request, so that an answer given within the call can clear it.
    slot.IsLoading = true;
    request(slot);
}

void SlotAdProvider::scheduleReload(Slot& slot) {
    if (slot.IsWaitingToReload || slot.IsLoading || AdManager::IsSkipAds()) return;
    slot.IsWaitingToReload = true;
    // Successive waits grow 5, 10, 15 up to 60 seconds, reached at the twelfth, and stay there
    // until a load succeeds.
    slot.ReloadBackoff = std::min(slot.ReloadBackoff + kBackoffStepSeconds, kMaxBackoffSeconds);
    after(slot.ReloadBackoff, [this, &slot] {
        // Must come before `load`, which skips a waiting slot.
        slot.IsWaitingToReload = false;
        load(slot);
    });
}

void SlotAdProvider::onLoaded(Slot& slot, std::shared_ptr<sdk::FullScreenAd> ad) {
    // A load that was abandoned may still have filled the slot.
    slot.Destroy();
    slot.LoadedAd = std::move(ad);
    slot.IsLoading = false;
    slot.ReloadBackoff = 0;
    report(slot, AdStatus::Loaded);
    // The exchange uses up the flag, so one loaded ad takes the pending request and later ones
    // stay in their slots. An interstitial never touches it.
    if (slot.format != AdFormat::Rewarded || !std::exchange(showVideoOnLoaded, false)) return;
    after(0, [this] {
        // The request may have been cancelled during the frame in between.
        if (processingShowVideo) showOrAwaitRewarded();
    });
}

void SlotAdProvider::onLoadFailed(Slot& slot, const std::string& message) {
    // Cleared first, because `scheduleReload` skips a loading slot and the test below looks for
    // slots still loading.
    slot.IsLoading = false;
    report(slot, AdStatus::FailToLoad, message);
    scheduleReload(slot);
    if (slot.format != AdFormat::Rewarded || !showVideoOnLoaded) return;
    // With two slots, the first failure keeps the player waiting while the second still loads; if
    // that fails too, the request fails. A slot waiting to reload does not count as loading, so
    // nobody sits through the backoff.
    const bool exhausted = std::ranges::none_of(rewardedSlots, &Slot::IsLoading) && !firstReady(rewardedSlots, 0);
    if (exhausted) failRewarded(message);
}

// Showing

SlotAdProvider::Slot* SlotAdProvider::firstReady(std::vector<Slot>& slots, std::size_t from) const {
    for (std::size_t i = from; i < slots.size(); ++i)
        if (isReady(slots[i])) return &slots[i];
    return nullptr;
}

void SlotAdProvider::play(Slot& slot) {
    // The network may answer within the call, and the answer may empty the slot.
    const std::shared_ptr<sdk::FullScreenAd> ad = slot.LoadedAd;
    ad->Show(slot.format == AdFormat::Interstitial ? interstitialEvents(slot) : rewardedEvents(slot));
}

void SlotAdProvider::ShowInterstitial() {
    if (!AdManager::IsSkipAds() && sdk::isNetworkReachable()) {
        if (initialized) return tryToShowInterstitial(0);
        // Starts the network for a later ask; this one closes at once without an ad.
        Init();
    }
    OnInterstitialClosed();
}

void SlotAdProvider::tryToShowInterstitial(std::size_t from) {
    if (Slot* const slot = firstReady(interstitialSlots, from)) {
        report(*slot, AdStatus::Show);
        play(*slot);
    } else {
        // Reached when no slot was ready or the remaining ones failed. The loads serve the next
        // ask, and the closed event lets the game go on.
        loadEach(interstitialSlots);
        OnInterstitialClosed();
    }
}

sdk::AdEvents SlotAdProvider::interstitialEvents(Slot& slot) {
    // Shared by the closed and failed endings, and copied into both callbacks because they outlive
    // this function.
    const auto spend = [this, &slot](AdStatus status, const std::string& message) {
        report(slot, status, message);
        slot.WasShown = true;
        after(kInterstitialReloadSeconds, [this, &slot] { load(slot); });
    };
    sdk::AdEvents events;
    events.OnAdFullScreenContentOpened = onMainLoop([this, &slot] {
        report(slot, AdStatus::Opened);
        OnInterstitialShown();
    });
    events.OnAdFullScreenContentClosed = onMainLoop([this, spend] {
        spend(AdStatus::Closed, "");
        OnInterstitialClosed();
    });
    events.OnAdFullScreenContentFailed = onMainLoop([this, &slot, spend](const std::string& message) {
        spend(AdStatus::FailToShow, showFailureText(message));
        // Going on from the next index tries a slot at most once per ask. With three slots, a
        // failure of slot 2 searches from 3, finds nothing and raises the closed event.
        tryToShowInterstitial(slot.index + 1);
    });
    return events;
}

void SlotAdProvider::ShowRewardBasedVideo() {
    // With ads off the reward is given without a video, and no request becomes pending.
    if (AdManager::IsSkipAds()) return OnRewardedRewarded();
    if (!initialized) {
        Init();
        return OnRewardedFailed("Not initialized");
    }
    // A repeated ask is dropped silently; the outcome of the first one answers both.
    if (std::exchange(processingShowVideo, true)) return;
    onRewardedAsked();
    showOrAwaitRewarded();
}

void SlotAdProvider::showOrAwaitRewarded() {
    if (tryToShowRewarded(0)) return;
    // Set before loading, because `loadAllRewarded` may fail the request within the call and must
    // find the flag to clear.
    showVideoOnLoaded = true;
    loadAllRewarded();
}

bool SlotAdProvider::tryToShowRewarded(std::size_t from) {
    Slot* const slot = firstReady(rewardedSlots, from);
    if (!slot) return false;
    report(*slot, AdStatus::Show);
    showRewarded(*slot);
    // True means that a show was attempted. If it fails later, the failed callback carries on from
    // the next slot.
    return true;
}

sdk::AdEvents SlotAdProvider::rewardedEvents(Slot& slot) {
    sdk::AdEvents events;
    events.OnAdFullScreenContentOpened = onMainLoop([this, &slot] { onRewardedOpened(slot); });
    events.OnRewarded = onMainLoop([this, &slot] {
        report(slot, AdStatus::Rewarded);
        OnRewardedRewarded();
    });
    events.OnAdFullScreenContentClosed = onMainLoop([this, &slot] {
        report(slot, AdStatus::Closed);
        slot.WasShown = true;
        after(0, [this, &slot] {
            // Ends the request before `OnRewardedClosed`, so a listener asking for another video
            // is not turned away as a repeat.
            endRewardedRequest();
            load(slot);
            onRewardedFinished();
            OnRewardedClosed();
        });
    });
    events.OnAdFullScreenContentFailed = onMainLoop([this, &slot](const std::string& message) {
        const std::string text = showFailureText(message);
        report(slot, AdStatus::FailToShow, text);
        slot.WasShown = true;
        // The request fails only when no later slot is ready to stand in.
        if (!tryToShowRewarded(slot.index + 1)) failRewarded(text);
    });
    return events;
}

void SlotAdProvider::ResetRewardedVideo() {
    endRewardedRequest();
    for (Slot& slot : rewardedSlots) {
        // An answer may still be on its way. Clearing the flag lets a new ask send a fresh load,
        // and `onLoaded` copes with a slot that is already filled.
        slot.IsLoading = false;
        slot.Destroy();
    }
}
