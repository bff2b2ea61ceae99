/*
 * Plays both ad networks with a card on the screen host. Both ways of loading meet in `Load`,
 * which makes a new ad for each request, and the card's events travel back through the courier.
 */
#include "sdk/local/card_ads.h"

#include "sdk/local/screens/ad_card.h"

namespace sdk::local {

class CardAds::Ad : public FullScreenAd {
public:
    Ad(CardAds& owner, AdFormat adFormat) : network(owner), format(adFormat) {}

    bool CanShowAd() const override { return !spent; }
    /// A card that is already up stays until the player closes it.
    void Destroy() override { spent = true; }

    void Show(AdEvents events) override {
        Courier& courier = network.courier;
        const auto fail = [&](const char* why) { courier.send([=] { events.OnAdFullScreenContentFailed(why); }); };
        // The ad is spent before the screen is checked, so one that is refused because something
        // else is showing can't be tried again; the game has to load another.
        if (std::exchange(spent, true)) return fail("The ad has already been used");
        if (network.screens->showing()) return fail("Something else is on the screen");

        auto& card = network.screens->show<AdCard>(format == AdFormat::Rewarded ? "rewarded-card" : "ad-card");
        courier.send(events.OnAdFullScreenContentOpened);
        // The listeners hold the courier and a copy of the events but not the ad, so the ad can be
        // released while its card is still up.
        card.paid.add([&courier, events] { courier.send(events.OnRewarded); });
        card.closed.add([&courier, events] { courier.send(events.OnAdFullScreenContentClosed); });
    }

private:
    CardAds& network;
    AdFormat format;
    bool spent = false;
};

class CardAds::CardLoader : public Loader {
public:
    CardLoader(CardAds& owner, AdFormat adFormat) : network(owner), format(adFormat) {}

    void LoadAd(const std::string& adUnitId, std::function<void(std::shared_ptr<FullScreenAd>)> loaded,
                std::function<void(std::string)>) override {
        // `Load` gives no error, so the failure callback is never called.
        network.Load(format, adUnitId, {}, [loaded](const auto& ad, const auto&) { loaded(ad); });
    }

private:
    CardAds& network;
    AdFormat format;
};

void CardAds::Load(AdFormat format, const std::string&, const AdRequest&, LoadCallback done) {
    courier.send([done, ad = std::make_shared<Ad>(*this, format)] { done(ad, std::nullopt); });
}

std::unique_ptr<RegionalAds::Loader> CardAds::CreateLoader(AdFormat format) {
    return std::make_unique<CardLoader>(*this, format);
}

} // namespace sdk::local
