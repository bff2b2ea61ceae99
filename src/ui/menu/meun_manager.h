#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace engine::ui

class AchievementController;
class CollectionMenu;
class LanguagePanelController;
class LocalizationText;
class PopupMessage;
class SkinMenu;

/// The windows of chapter select: the skins and the collection above the chapter pages, the settings below them, and
/// the dialogs over all.
class MeunManager : public engine::Component {
public:
    enum class Window { off, skin, collection, achievement, setting };

    static inline engine::Ref<MeunManager> _instance;

    static void describe(engine::Type<MeunManager>& type);

    void openSkinMeun(bool b);
    void openCollectionMenu(bool b);
    void openSettingMeun(bool b);
    bool noWindow() const { return windowType == Window::off; }
    /// Nothing lies over the chapter pages, or in their place.
    bool showsChapters() const { return noWindow() && !quitPopupShown && !popup; }

    void toggleQuitPopup();
    void quitGame();
    void StartChallengeMode();

    void showLanguagePanel(bool show);
    void ChangeLanguage(const std::string& key);
    void showClearPanel(bool show);
    void clearBtnFunction(bool confirm);

    void privacyPolicy();
    void GoNFTWebsite();
    void GoogleGameButton();
    void GoogleGameTrySignIn();

    /// Fades the menu out to show the cat house, or back in.
    void ShowCatHouse(bool b, bool clock, bool music);
    void OnCloseCatHouse();

    void PopupText(const std::string& key);
    void PopupRawText(const std::string& text);

    /// One frame of a window's slide.
    static float lerpTool(float current, float target);

    void validate() const override;
    void awake() override;
    void start() override;
    void update() override;

    /// The backdrop, in the world. It slides a little with the windows.
    engine::Ref<engine::Object> bg;
    engine::Ref<AchievementController> achievementController;
    Window windowType = Window::off;
    /// False from a change of language or the clearing of the data until the scene ends.
    bool allowToControl = true;

private:
    void fadeMenu(bool in);
    void changeWindow(Window next);
    void goBack();
    void slideWindows();
    void trackChapter();
    void countDownToClear();
    void showClearTime();
    void clearAllData();
    PopupMessage& createPopup();
    /// How far the windows slide, in canvas units. It follows the screen's shape.
    float windowHeight() const;

    engine::Ref<engine::ui::CanvasGroup> wholeUI;
    engine::Ref<engine::ui::RectTransform> mainCanvas;
    engine::Ref<engine::ui::RectTransform> buttons, chapterButton, chapterMeun;
    engine::Ref<engine::ui::RectTransform> skinMenuTrans, collectionMenuTrans, settingMeun;
    /// The two windows share a place, so only one of these shows.
    engine::Ref<engine::Object> skinHolder, collectionHolder;
    engine::Ref<SkinMenu> skinMenu;
    engine::Ref<CollectionMenu> collectionMenu;
    engine::Ref<engine::Object> quitPopup, clearPanel;
    engine::Ref<LanguagePanelController> languagePanel;
    engine::Ref<engine::ui::Button> googleGameBtn, clearBtn, privacyBtn, websiteBtn;
    engine::Ref<LocalizationText> clearTimerText;

    /// The part of page `chapterNum` that slides.
    engine::Ref<engine::ui::RectTransform> chapterInnter;
    int chapterNum = -1;
    engine::Ref<PopupMessage> popup;
    float clearWaitTime = 0;
    bool quitPopupShown = false;
    /// What `wholeUI` gains in alpha each second.
    float showUI = 1;
};
