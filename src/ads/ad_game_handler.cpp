/*
 * Turns the provider's six events into game state: the crash reporter's state key, the level reset
 * after an interstitial, the checkpoint reward and the HUD's ad panel. The reactions are free
 * functions without state of their own. `Bind` subscribes them with the handler as owner, and
 * `Unbind` removes them by that same owner. The panel and the UI manager are looked up when an
 * event arrives, since either may be absent by then.
 */
#include "ads/ad_game_handler.h"

#include "ads/check_ad_panel.h"
#include "core/game_manager.h"
#include "core/main_thread.h"
#include "core/root_game_manager.h"
#include "services/crashlytics_reporter.h"
#include "ui/hud/ui_manager.h"
#include "world/cat/player_platformer_controller.h"

namespace {

using PlayerState = CrashlyticsReporter::PlayerState;

engine::Ref<CheckAdPanel> hudPanel() {
    return UIManager::_instance ? UIManager::_instance->checkAdPanel : nullptr;
}

void onInterstitialShown() {
    ++GameManager::adWatched;
    PlayerPlatformerController::deadCount = 0;
    CrashlyticsReporter::SetPlayerStateKey(PlayerState::WatchingAd);
}

void onInterstitialClosed() {
    CrashlyticsReporter::SetPlayerStateKey(PlayerState::Normal);
    // The reset hangs on the closed event, which the provider also raises when it had no ad to
    // show, so the level goes on either way.
    MainThread::Run(GameManager::ResetLevel);
}

void onRewardedShown() {
    CrashlyticsReporter::SetPlayerStateKey(PlayerState::WatchingAd);
}

void onRewardedRewarded() {
    // A delay of 0 grants the checkpoint on the next frame, not inside the provider's event.
    RootGameManager::InvokeAfter(CheckAdPanel::grantCheckPoint, 0);
}

void onRewardedClosed() {
    CrashlyticsReporter::SetPlayerStateKey(PlayerState::Normal);
    if (const auto panel = hudPanel()) {
        panel->ShowPanel(false);
        panel->finishLoading();
    }
    if (UIManager::_instance) UIManager::_instance->openMeun(false);
}

void onRewardedFailed(const std::string& /*text*/) {
    CrashlyticsReporter::SetPlayerStateKey(PlayerState::Normal);
    if (const auto panel = hudPanel()) {
        // The panel is not hidden here, so the game stays frozen and the player can read the
        // message, ask again or close.
        panel->ShowFailToLoadAd();
        panel->finishLoading();
    }
}

} // namespace

void AdGameHandler::Bind(IAdProvider* provider) {
    // Dropping the old subscriptions first keeps a second `Bind` to the same provider from
    // doubling the reactions.
    Unbind();
    _provider = provider;
    if (!provider) return;
    provider->OnInterstitialShown.add(*this, onInterstitialShown);
    provider->OnInterstitialClosed.add(*this, onInterstitialClosed);
    provider->OnRewardedShown.add(*this, onRewardedShown);
    provider->OnRewardedRewarded.add(*this, onRewardedRewarded);
    provider->OnRewardedClosed.add(*this, onRewardedClosed);
    provider->OnRewardedFailed.add(*this, onRewardedFailed);
}

void AdGameHandler::Unbind() {
    // The member is emptied before the removals, so a repeated `Unbind` does nothing.
    IAdProvider* const provider = std::exchange(_provider, nullptr);
    if (!provider) return;
    provider->OnInterstitialShown.remove(*this);
    provider->OnInterstitialClosed.remove(*this);
    provider->OnRewardedShown.remove(*this);
    provider->OnRewardedRewarded.remove(*this);
    provider->OnRewardedClosed.remove(*this);
    provider->OnRewardedFailed.remove(*this);
}
