#pragma once

#include "core/text/localization_text.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"

/// What the settings window holds: the version, the three switches and the way to the cat house.
class SettingPanel : public engine::Component {
public:
    static void describe(engine::Type<SettingPanel>& type);

    void toggleMusicBtn();
    void toggleSoundBtn();
    void updateMusicImage();
    void updateSoundImage();
    /// Switches the on-screen buttons between shown and hidden, from the next level on.
    void ToggleHideButton();
    void UpdateHideButton();
    void openCatHouse();

    void validate() const override;
    void start() override;

private:
    using Sprites = std::vector<const engine::Sprite*>;

    engine::Ref<engine::ui::Image> musicBtnImg, soundBtnImg, cathouseBtnImg;
    /// On, then off.
    Sprites musicBtnSprites, soundBtnSprites;
    const engine::Sprite* cathouseBtnSprite = nullptr;

    engine::Ref<engine::ui::Image> hideButtonImage;
    engine::Ref<LocalizationText> hideButtonText;
    /// One for each `UIManager::ButtonMode`.
    Sprites hideButtonSprites;
    std::vector<TextKey> hideButtonTextKeys;
    engine::Ref<engine::ui::CutOut> hideButtonUnmask;

    engine::Ref<engine::ui::Text> versionNum;
};
