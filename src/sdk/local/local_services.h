#pragma once

#include "sdk/local/analytics_file.h"
#include "sdk/local/card_ads.h"
#include "sdk/local/crash_file.h"
#include "sdk/local/https_client.h"
#include "sdk/local/local_profile.h"
#include "sdk/local/stored_consent.h"

/// The outside services, served on this computer with their files in the data folder.
namespace sdk::local {

void listComponents(engine::Registry& registry);

/// Owns the services and fills in `sdk::services()` with them. Make it before the first scene, and end it after the
/// engine has quit and before the engine goes.
class LocalServices : private ReportingApp {
public:
    /// See `Courier` for the delay.
    LocalServices(std::optional<int> delayFrames, AchievementCatalogue achievements);
    /// Sees every request through, such as the save that quitting starts. Only a page being fetched is dropped.
    ~LocalServices() override;

    AnalyticsFile& analytics() { return analyticsFile; }

private:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;

    Courier courier;
    engine::Ref<ScreenHost> screens;
    AnalyticsFile analyticsFile;
    CrashFile crashFile;
    HttpsClient network;
    StoredConsent consent;
    CardAds ads;
    LocalProfile profile;
};

} // namespace sdk::local
