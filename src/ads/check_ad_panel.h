#pragma once

#include "engine/scene/component.h"

/// The HUD's offer of an ad checkpoint in exchange for a rewarded video. The game stands still while it is open.
class CheckAdPanel : public engine::Component {
public:
    /// Real seconds of loading before the player is offered a way out.
    static constexpr float timeoutTime = 15;

    static void describe(engine::Type<CheckAdPanel>& type);
    /// Activates the ad checkpoint that the cat entered last.
    static void grantCheckPoint();

    bool Showing() const { return showing; }
    void ShowPanel(bool show);

    /// The watch button. With no ad network the checkpoint is free.
    void loadCheckPointAd();
    void CheckPointAdSuccess();
    void finishLoading();
    void ShowFailToLoadAd() { failText->setActive(true); }
    /// The cancel button. The panel stays open.
    void cancelLoadingVideo();
    /// The close button. It gives up a video that is still loading, which would otherwise break into play.
    void close();

    void validate() const override;
    void update() override;

private:
    bool loading() const { return loadingCover->activeSelf(); }
    void takeKeys();

    engine::Ref<engine::Object> panelRoot;
    engine::Ref<engine::Object> loadingCover;
    engine::Ref<engine::Object> failText;
    engine::Ref<engine::Object> cancelBtn;
    /// No count runs at 0 or below.
    float timeoutTimer = -1;
    bool showing = false;
};
