#pragma once

#include "ads/ad_provider.h"

#include <memory>

/// Chooses the run's ad network and owns it, and keeps the ads-off switch.
class AdManager {
public:
    static constexpr auto SkipAdPrefsKey = "skipAd";

    /// Reads the stored ads-off switch. Runs once before the first scene.
    static void loadSkipAds();
    static bool IsSkipAds() { return IsSkipAdsInt() > 0; }
    static int IsSkipAdsInt();

    AdManager();
    ~AdManager();

    void Init();
    void Deinit();

    /// Null after `Deinit`, and where there is no ad network.
    IAdProvider* Provider() const { return provider.get(); }
    /// The consent flow has ended, or none is needed.
    bool IsUmpInitialized() const;

private:
    std::unique_ptr<IAdProvider> provider;
};
