#pragma once

#include "engine/base/event.h"

#include <string>

/// An ad network as the game sees it. Its events are raised on the main loop.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    /// Starts the network and loads every slot.
    virtual void Init() = 0;
    /// Destroys every loaded ad.
    virtual void Deinit() = 0;
    /// Always ends in exactly one `OnInterstitialClosed`, whether an ad was shown or not.
    virtual void ShowInterstitial() = 0;
    /// Ends in `OnRewardedClosed` or `OnRewardedFailed`. With ads off it only raises `OnRewardedRewarded`, at once.
    virtual void ShowRewardBasedVideo() = 0;
    /// Abandons a pending rewarded request.
    virtual void ResetRewardedVideo() = 0;
    virtual void OnSkipAdsChanged() = 0;

    engine::Event<> OnInterstitialShown;
    engine::Event<> OnInterstitialClosed;
    engine::Event<> OnRewardedShown;
    engine::Event<> OnRewardedRewarded;
    engine::Event<> OnRewardedClosed;
    engine::Event<const std::string&> OnRewardedFailed;
};
