#pragma once

#include "sdk/ads.h"
#include "sdk/local/courier.h"
#include "sdk/local/screens/screen.h"

namespace sdk::local {

/// Both ad networks at once. Every load succeeds, and every ad is our own card.
class CardAds : public GlobalAds, public RegionalAds {
public:
    CardAds(Courier& answers, engine::Ref<ScreenHost> screenHost) : courier(answers), screens(std::move(screenHost)) {}

    void SetRequestConfiguration(const RequestConfiguration&) override {}
    void Initialize(std::function<void()> done) override { courier.send(std::move(done)); }
    void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, LoadCallback done) override;

    // The card is the same for everyone.
    void SetUserConsent(bool) override {}
    void SetAgeRestrictedUser(bool) override {}
    std::unique_ptr<Loader> CreateLoader(AdFormat format) override;

private:
    class Ad;
    class CardLoader;

    Courier& courier;
    engine::Ref<ScreenHost> screens;
};

} // namespace sdk::local
