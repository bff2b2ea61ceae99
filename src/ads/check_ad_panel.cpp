/*
 * Runs the offer of a checkpoint for a rewarded video. Opening the panel stops scaled time and
 * captures input; `loadCheckPointAd` then raises the cover, arms the timeout and asks the
 * provider. The outcome arrives from the provider's event reactions, which call back into the
 * panel. Whether the cover is active doubles as the loading state that `close` and `takeKeys`
 * branch on.
 */
#include "ads/check_ad_panel.h"

#include "ads/ad_provider.h"
#include "core/root_game_manager.h"
#include "engine/input/input.h"
#include "world/cat/player_platformer_controller.h"
#include "world/goals/check_point.h"

namespace {

IAdProvider* provider() {
    return RootGameManager::_instance ? RootGameManager::_instance->AdProvider() : nullptr;
}

} // namespace

void CheckAdPanel::describe(engine::Type<CheckAdPanel>& type) {
    type.field("panelRoot", &CheckAdPanel::panelRoot)
        .field("loadingCover", &CheckAdPanel::loadingCover)
        .field("failText", &CheckAdPanel::failText)
        .field("cancelBtn", &CheckAdPanel::cancelBtn)
        .method("loadCheckPointAd", &CheckAdPanel::loadCheckPointAd)
        .method("cancelLoadingVideo", &CheckAdPanel::cancelLoadingVideo)
        .method("close", &CheckAdPanel::close);
}

void CheckAdPanel::validate() const {
    // The other methods use these four references without checking them.
    if (!panelRoot || !loadingCover || !failText || !cancelBtn)
        throw std::runtime_error("needs panelRoot, loadingCover, failText and cancelBtn");
}

void CheckAdPanel::grantCheckPoint() {
    const auto& cat = PlayerPlatformerController::_instance;
    if (cat && cat->LastCheckPointAd) cat->LastCheckPointAd->activeSavePoint();
}

void CheckAdPanel::ShowPanel(bool show) {
    failText->setActive(false);
    cancelBtn->setActive(false);
    panelRoot->setActive(show);
    // `update` counts in real time, so the timeout still runs while the scale is 0.
    engine::clock().setTimeScale(show ? 0 : 1);
    showing = show;
    timeoutTimer = -1;
    if (show)
        engine::input().capture(*this, [this] { takeKeys(); });
    else
        engine::input().release(*this);
}

void CheckAdPanel::loadCheckPointAd() {
    if (!provider()) return CheckPointAdSuccess();
    // The panel is set up before the ask, because the provider may fail within the call, as it
    // does before it is initialized. Set afterwards, the cover and timer would undo
    // `finishLoading`.
    loadingCover->setActive(true);
    timeoutTimer = timeoutTime;
    failText->setActive(false);
    provider()->ShowRewardBasedVideo();
}

void CheckAdPanel::CheckPointAdSuccess() {
    finishLoading();
    ShowPanel(false);
    grantCheckPoint();
}

void CheckAdPanel::finishLoading() {
    loadingCover->setActive(false);
    cancelBtn->setActive(false);
    timeoutTimer = -1;
}

void CheckAdPanel::cancelLoadingVideo() {
    // The reset raises no event, so the panel must end its loading state itself.
    if (provider()) provider()->ResetRewardedVideo();
    finishLoading();
}

void CheckAdPanel::close() {
    // `ShowPanel` leaves the cover alone, so without the cancel it would still be up at the next
    // opening.
    if (loading()) cancelLoadingVideo();
    ShowPanel(false);
}

void CheckAdPanel::update() {
    if (timeoutTimer <= 0) return;
    timeoutTimer -= engine::clock().realDelta();
    // Reached once per load: the step that takes the timer to 0 or below shows the button, and
    // later frames return at the top.
    if (timeoutTimer <= 0) cancelBtn->setActive(true);
}

void CheckAdPanel::takeKeys() {
    using engine::Button;
    const engine::Input& input = engine::input();
    if (input.pressed(Button::Cancel)) {
        close();
    } else if (input.pressed(Button::Jump) || input.pressed(Button::Active)) {
        // The same key starts a video and, once the cancel button is out, cancels it. In between
        // it does nothing.
        if (!loading())
            loadCheckPointAd();
        else if (cancelBtn->activeSelf())
            cancelLoadingVideo();
    }
}
