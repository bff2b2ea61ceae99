#include "ads/ad_manager.h"

#include "engine/base/run_state.h"
#include "engine/storage/preferences.h"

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

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::Init() {
    if (provider) provider->Init();
}

void AdManager::Deinit() {
    if (provider) provider->Deinit();
    provider.reset();
}

bool AdManager::IsUmpInitialized() const {
    return true;
}
