#pragma once

#include "ads/ad_game_handler.h"
#include "ads/ad_provider.h"

#include <memory>

class UmpManager;

/// Chooses the run's ad network and owns its provider, and keeps the ads-off switch.
class AdManager {
public:
    static constexpr auto SkipAdPrefsKey = "skipAd";

    /// Reads the stored ads-off switch. Runs once before the first scene.
    static void loadSkipAds();
    static bool IsSkipAds() { return IsSkipAdsInt() > 0; }
    static int IsSkipAdsInt();
    /// Any thread may. The switch changes at once; the store and the provider hear of it on the main loop.
    static void setIsSkipAdsInt(int value);
    static void setIsSkipAds(bool skip) { setIsSkipAdsInt(skip ? 1 : 0); }

    AdManager();
    ~AdManager();

    void Init();
    void Deinit();

    /// Null after `Deinit`, and where there is no ad network.
    IAdProvider* Provider() const { return provider.get(); }
    /// Null where the network needs no consent flow.
    ::UmpManager* UmpManager() const { return consent.get(); }
    /// The consent flow has ended, or none is needed.
    bool IsUmpInitialized() const;

private:
    std::unique_ptr<::UmpManager> consent;
    std::unique_ptr<IAdProvider> provider;
    AdGameHandler _handler;
};
