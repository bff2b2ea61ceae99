/*
 * Drives the controls of the settings window. start() writes the version and brings the switches
 * in line with the stored state; from then on a toggle first changes that state and then redraws
 * from it. The panel keeps no copy of the switches: music and sound are read back from
 * SoundManager, the button mode from the preferences. Opening the cat house is handed to
 * MeunManager.
 */
#include "ui/menu/setting_panel.h"

#include "core/audio/sound_manager.h"
#include "engine/base/device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "ui/hud/ui_manager.h"
#include "ui/menu/meun_manager.h"

using engine::prefs;

void SettingPanel::describe(engine::Type<SettingPanel>& type) {
    type.field("musicBtnImg", &SettingPanel::musicBtnImg)
        .field("soundBtnImg", &SettingPanel::soundBtnImg)
        .field("cathouseBtnImg", &SettingPanel::cathouseBtnImg)
        .field("musicBtnSprites", &SettingPanel::musicBtnSprites)
        .field("soundBtnSprites", &SettingPanel::soundBtnSprites)
        .field("cathouseBtnSprite", &SettingPanel::cathouseBtnSprite)
        .field("hideButtonImage", &SettingPanel::hideButtonImage)
        .field("hideButtonSprites", &SettingPanel::hideButtonSprites)
        .field("hideButtonText", &SettingPanel::hideButtonText)
        .field("hideButtonTextKeys", &SettingPanel::hideButtonTextKeys)
        .field("hideButtonUnmask", &SettingPanel::hideButtonUnmask)
        .field("versionNum", &SettingPanel::versionNum)
        .method("toggleMusicBtn", &SettingPanel::toggleMusicBtn)
        .method("toggleSoundBtn", &SettingPanel::toggleSoundBtn)
        .method("ToggleHideButton", &SettingPanel::ToggleHideButton)
        .method("openCatHouse", &SettingPanel::openCatHouse);
}

void SettingPanel::validate() const {
    if (!musicBtnImg || !soundBtnImg || !cathouseBtnImg || !hideButtonImage || !hideButtonText || !hideButtonUnmask ||
        !versionNum)
        throw std::runtime_error("the settings panel needs all its images and texts");
    // The update methods index these lists with 0 or 1 and no check of their own, so any other
    // size is refused here. The hide button's lists are left out because UpdateHideButton() tests
    // the index itself.
    if (musicBtnSprites.size() != 2 || soundBtnSprites.size() != 2)
        throw std::runtime_error("the music and sound switches need two sprites each");
}

void SettingPanel::start() {
    versionNum->text = "v" + engine::device().version;
    cathouseBtnImg->sprite = cathouseBtnSprite;
    updateMusicImage();
    updateSoundImage();
    UpdateHideButton();
}

void SettingPanel::toggleMusicBtn() {
    // Without a SoundManager nothing is toggled, and the image is redrawn from the static getter.
    if (SoundManager::_instance) SoundManager::_instance->ToggleMusic();
    updateMusicImage();
}

void SettingPanel::toggleSoundBtn() {
    if (SoundManager::_instance) SoundManager::_instance->ToggleSound();
    updateSoundImage();
}

void SettingPanel::updateMusicImage() {
    musicBtnImg->sprite = musicBtnSprites[SoundManager::MusicOn() ? 0 : 1];
}

void SettingPanel::updateSoundImage() {
    soundBtnImg->sprite = soundBtnSprites[SoundManager::SoundOn() ? 0 : 1];
}

void SettingPanel::ToggleHideButton() {
    // Zero becomes 1 and any other value becomes 0, so a stored 2 also goes back to 0.
    prefs().setInt(UIManager::kButtonModePref, prefs().getInt(UIManager::kButtonModePref) == 0 ? 1 : 0);
    UpdateHideButton();
}

void SettingPanel::UpdateHideButton() {
    // A negative preference such as -1 turns into a huge unsigned number, fails both range tests
    // and leaves the sprite and the text as they were.
    const auto mode = static_cast<std::size_t>(prefs().getInt(UIManager::kButtonModePref));
    if (mode < hideButtonSprites.size()) hideButtonImage->sprite = hideButtonSprites[mode];
    if (mode < hideButtonTextKeys.size()) hideButtonText->SetKey(hideButtonTextKeys[mode]);
    hideButtonUnmask->setEnabled(mode == 0);
}

void SettingPanel::openCatHouse() {
    MeunManager::_instance->ShowCatHouse(true, true, true);
}
