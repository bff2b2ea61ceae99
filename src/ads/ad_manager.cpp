/*
 * Picks one ad provider at construction, by the device's likely country, and binds the game's
 * reactions to it. On the global network `Init` starts the consent flow, whose callback starts the
 * provider; otherwise it starts the provider directly. The ads-off switch is a process-wide
 * atomic, separate from any manager instance.
 */
#include "ads/ad_manager.h"

#include "ads/ad_mob_request.h"
#include "ads/device_country_detector.h"
#include "ads/ump_manager.h"
#include "ads/yandex_ad_request.h"
#include "core/root_game_manager.h"
#include "engine/base/run_state.h"
#include "engine/storage/preferences.h"
#include "sdk/services.h"

#include <atomic>

namespace {

std::atomic<int> _cachedIsSkipAdsInt = 0;
const engine::RunState kRunState{+[] { _cachedIsSkipAdsInt = 0; }};

} // namespace

void AdManager::loadSkipAds() {
    _cachedIsSkipAdsInt = engine::prefs().getInt(SkipAdPrefsKey);
}

int AdManager::IsSkipAdsInt() {
    return _cachedIsSkipAdsInt;
}

void AdManager::setIsSkipAdsInt(int value) {
    _cachedIsSkipAdsInt = value;
    MainThread::Run([value] {
        engine::prefs().setInt(SkipAdPrefsKey, value);
        const auto& root = RootGameManager::_instance;
        if (root && root->AdProvider()) root->AdProvider()->OnSkipAdsChanged();
    });
}

AdManager::AdManager() {
    const sdk::Services& services = sdk::services();
    if (DeviceCountryDetector::IsLikelyRussianDevice()) {
        if (services.regionalAds) provider = std::make_unique<YandexAdRequest>(*services.regionalAds);
    } else if (services.consent && services.globalAds) {
        consent = std::make_unique<::UmpManager>(*services.consent, [this] {
            // `provider` is assigned only after this callback is made, and `Deinit` empties it, so
            // it is looked up at call time.
            if (provider) provider->Init();
        });
        provider = std::make_unique<AdMobRequest>(*services.globalAds, *consent);
    }
    // Without a matching service `provider` is null here, which leaves the handler unbound.
    _handler.Bind(provider.get());
}

AdManager::~AdManager() = default;

void AdManager::Init() {
    if (consent)
        consent->Init();
    else if (provider)
        provider->Init();
}

void AdManager::Deinit() {
    // The handler keeps a raw pointer, so it must let go before `reset` destroys the provider.
    _handler.Unbind();
    if (provider) provider->Deinit();
    provider.reset();
}

bool AdManager::IsUmpInitialized() const {
    return !consent || consent->Initialized();
}
