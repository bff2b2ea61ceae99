#pragma once

#include "engine/scene/component.h"

/// The level's HUD. It shows nothing yet.
class UIManager : public engine::Component {
public:
    enum class CoverAni { fadeIn, fadeOut, flash };

    static inline engine::Ref<UIManager> _instance;

    void whiteLightActive(CoverAni) {}
    void blackLightActive(CoverAni) {}
    void tryToOpenMeun() {}
    void backButtonInGame() {}
    void updateMusic(bool) {}
    void updateSound(bool) {}
    void getBox(bool) {}
    void getBoxEffect(engine::Vec3) {}
    void playGameLevelFull() {}
    void showCheckPointAdPanel(bool) {}
};
