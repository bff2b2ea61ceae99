#pragma once

#include "engine/scene/component.h"

class CheckAdPanel;

namespace engine {
class Animator;
struct Sprite;
struct Template;
} // namespace engine

namespace engine::ui {
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class Text;
} // namespace engine::ui

/// The level's HUD: covers, title, fish box, on-screen controls and pause menu. Others drive it.
class UIManager : public engine::Component {
public:
    /// Each is the name of an animation state.
    enum class CoverAni { fadeIn, fadeOut, flash };
    friend constexpr auto enumNames(CoverAni) { return std::array{"fadeIn", "fadeOut", "flash"}; }

    enum class ButtonMode { show, hide, transparent };
    friend constexpr auto enumNames(ButtonMode) { return std::array{"show", "hide", "transparent"}; }

    static constexpr const char* kButtonModePref = "buttonMode";
    static inline engine::Ref<UIManager> _instance;

    static void describe(engine::Type<UIManager>& type);

    /// Starts anew even if it is playing, and runs on real time. The other two go on if they are playing.
    void whiteLightActive(CoverAni animation);
    void blackLightActive(CoverAni animation);
    void movieBarActive(CoverAni animation);

    void showTopPanel(bool show) { topPanel->setActive(show); }
    bool topPanelActive() const { return topPanel->activeSelf(); }
    /// Makes the top panel and the skip button all but invisible, whatever the argument. They can still be pressed.
    void showTopButton(bool);
    void showSkipBtn(bool show) { skipButton->setActive(show); }

    void showActiveButton(bool show, bool light);
    void showButton(bool show);
    /// Only fades the on-screen controls: unseen, they still work.
    void updateButton();
    void setButtonMode(ButtonMode mode, bool save);
    void setButtonMode(ButtonMode mode) { setButtonMode(mode, true); }
    void toggleButtonMode();
    void SetButtonSpriteLeft(bool down);
    void SetButtonSpriteRight(bool down);
    void SetButtonSpriteJump(bool down);
    void SetButtonSpriteActive(bool down);

    bool menuOpen() const { return meun; }
    void openMeun(bool open);
    void toggleMeun() { openMeun(!meun); }
    /// Opens the menu, unless something else has the screen.
    void tryToOpenMeun();
    void backButtonInGame();
    /// Closes the menu but keeps the pause, for a screen of the menu's. The back button then calls `back`.
    void openSubMenu(std::function<void()> back);
    void ToggleMusic();
    void ToggleSound();
    void updateMusic(bool on);
    void updateSound(bool on);

    void getBox(bool held);
    /// Flies a fish from that place in the world into the box.
    void getBoxEffect(engine::Vec3 from);

    void playGameLevelFull();
    void playGameLevel(const std::string& text);
    void storyEnd();

    void showCollection(bool show, const engine::Sprite* photo);
    void showCollectionArrow(bool show);
    void showCheckPointAdPanel(bool show);
    void PopupText(const std::string& key);

    void validate() const override;
    void awake() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

    engine::Ref<engine::Object> activeButton;
    engine::Ref<engine::Object> topPanel;
    engine::Ref<engine::Object> skipButton;
    engine::Ref<CheckAdPanel> checkAdPanel;
    bool displayButton = true;

private:
    /// On and off, held and empty, or released and pressed.
    using SpritePair = std::array<const engine::Sprite*, 2>;

    bool paused() const { return meun || leaveSubMenu; }
    bool barsShow() const;
    void skipStory();
    void flyFish();

    engine::Ref<engine::ui::RectTransform> mainCanvas;
    const engine::Template* popupTemplate = nullptr;
    std::vector<engine::Ref<engine::ui::Image>> topPanelImages;

    engine::Ref<engine::Animator> whiteLight, backLight, movieBar;
    engine::Ref<engine::ui::RawImage> whiteLightImage, backLightImage, movieBarTopImage, movieBarDownImage;

    engine::Ref<engine::ui::CanvasGroup> buttons;
    engine::Ref<engine::Object> activeButtonLight, flyButton, downButton;
    engine::Ref<engine::ui::Image> buttonLeft, buttonRight, buttonJump, buttonActive;
    SpritePair buttonLeftSprite{}, buttonRightSprite{}, buttonJumpSprite{}, buttonActiveSprite{};
    ButtonMode buttonMode = ButtonMode::show;

    engine::Ref<engine::ui::RawImage> backCover;
    engine::Ref<engine::Object> meunUI;
    /// The parts of the menu that are about the on-screen controls.
    std::vector<engine::Ref<engine::Object>> touchSettings;
    engine::Ref<engine::ui::Image> musicButton, soundButton, buttonModeImage;
    SpritePair musicSprite{}, soundSprite{}, buttonModeSprite{};
    bool meun = false;
    std::function<void()> leaveSubMenu;

    engine::Ref<engine::ui::Image> boxImage;
    engine::Ref<engine::ui::RectTransform> boxRect, boxEffectRect;
    engine::Ref<engine::Animator> boxEffectAni;
    SpritePair boxSprite{};
    bool playBoxEffect = false;
    /// Pixels per second.
    float boxMoveSpeed = 0;

    engine::Ref<engine::Animator> GameLevel;
    engine::Ref<engine::ui::Text> GameLevelText, GameLevelTextFull;

    engine::Ref<engine::ui::Image> collectionImage, collectionArrow, collectionBackground;
};
