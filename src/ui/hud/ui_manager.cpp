/*
 * Plays the screen covers, shows the level's title and controls, flies the fish to its box and
 * pauses the level behind a menu. Most calls change a sprite, an animation or an object at once,
 * while the fish moves a step per frame until it lands. A pause is held by either the open menu or
 * a stored sub-menu callback; the clock and the cat's flag are switched along with them. Because
 * effects can restart the clock, each late update stops it again while the pause lasts. The button
 * mode is read from the preferences at awake and written back whenever it is set with saving on.
 */
#include "ui/hud/ui_manager.h"

#include "ads/check_ad_panel.h"
#include "core/audio/sound_manager.h"
#include "core/level_manager.h"
#include "core/text/text_loader.h"
#include "core/title/data_loader.h"
#include "engine/animation/animator.h"
#include "engine/base/device.h"
#include "engine/graphics/camera.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "story/story_manager.h"
#include "ui/popup_message.h"
#include "world/cat/player_platformer_controller.h"

using engine::Vec2;
using engine::ui::Image;

namespace {

/// Pixels per second squared, and pixels.
constexpr float kFishAcceleration = 2000;
// Near enough to count as arrived, so the flight needn't end on the exact pixel.
constexpr float kFishLandingDistance = 2;

// One step of an 8-bit alpha channel, the least that isn't fully transparent.
constexpr engine::Color kAllButClear{0, 0, 0, 1.f / 255};

constexpr const char* kHiddenState = "hidden";
constexpr const char* kBannerState = "gamelevel";
constexpr const char* kFishLandedState = "fishUI_effect";

// A scene without a cat is fine: the flag is then set nowhere.
void pauseCat(bool paused) {
    if (const auto cat = PlayerPlatformerController::_instance) cat->gamePaused = paused;
}

} // namespace

// The strings are the names under which members are registered, so renaming a member here doesn't
// rename its entry.
void UIManager::describe(engine::Type<UIManager>& type) {
    type.field("mainCanvas", &UIManager::mainCanvas)
        .field("popupTemplate", &UIManager::popupTemplate)
        .field("topPanel", &UIManager::topPanel)
        .field("skipButton", &UIManager::skipButton)
        .field("checkAdPanel", &UIManager::checkAdPanel)
        .field("whiteLight", &UIManager::whiteLight)
        .field("backLight", &UIManager::backLight)
        .field("movieBar", &UIManager::movieBar)
        .field("whiteLightImage", &UIManager::whiteLightImage)
        .field("backLightImage", &UIManager::backLightImage)
        .field("movieBarTopImage", &UIManager::movieBarTopImage)
        .field("movieBarDownImage", &UIManager::movieBarDownImage)
        .field("buttons", &UIManager::buttons)
        .field("activeButton", &UIManager::activeButton)
        .field("activeButtonLight", &UIManager::activeButtonLight)
        .field("flyButton", &UIManager::flyButton)
        .field("downButton", &UIManager::downButton)
        .field("buttonLeft", &UIManager::buttonLeft)
        .field("buttonRight", &UIManager::buttonRight)
        .field("buttonJump", &UIManager::buttonJump)
        .field("buttonActive", &UIManager::buttonActive)
        .field("buttonLeftSprite", &UIManager::buttonLeftSprite)
        .field("buttonRightSprite", &UIManager::buttonRightSprite)
        .field("buttonJumpSprite", &UIManager::buttonJumpSprite)
        .field("buttonActiveSprite", &UIManager::buttonActiveSprite)
        .field("displayButton", &UIManager::displayButton)
        .field("backCover", &UIManager::backCover)
        .field("meunUI", &UIManager::meunUI)
        .field("touchSettings", &UIManager::touchSettings)
        .field("musicButton", &UIManager::musicButton)
        .field("soundButton", &UIManager::soundButton)
        .field("buttonModeImage", &UIManager::buttonModeImage)
        .field("musicSprite", &UIManager::musicSprite)
        .field("soundSprite", &UIManager::soundSprite)
        .field("buttonModeSprite", &UIManager::buttonModeSprite)
        .field("boxImage", &UIManager::boxImage)
        .field("boxRect", &UIManager::boxRect)
        .field("boxEffectRect", &UIManager::boxEffectRect)
        .field("boxEffectAni", &UIManager::boxEffectAni)
        .field("boxSprite", &UIManager::boxSprite)
        .field("GameLevel", &UIManager::GameLevel)
        .field("GameLevelText", &UIManager::GameLevelText)
        .field("GameLevelTextFull", &UIManager::GameLevelTextFull)
        .field("collectionImage", &UIManager::collectionImage)
        .field("collectionArrow", &UIManager::collectionArrow)
        .field("collectionBackground", &UIManager::collectionBackground);
    // The cast picks the overload with one argument, which means that a mode set through this
    // entry is also saved.
    type.method("setButtonMode", static_cast<void (UIManager::*)(ButtonMode)>(&UIManager::setButtonMode))
        .method("toggleButtonMode", &UIManager::toggleButtonMode)
        .method("SetButtonSpriteLeft", &UIManager::SetButtonSpriteLeft)
        .method("SetButtonSpriteRight", &UIManager::SetButtonSpriteRight)
        .method("SetButtonSpriteJump", &UIManager::SetButtonSpriteJump)
        .method("SetButtonSpriteActive", &UIManager::SetButtonSpriteActive)
        .method("openMeun", &UIManager::openMeun)
        .method("toggleMeun", &UIManager::toggleMeun)
        .method("ToggleMusic", &UIManager::ToggleMusic)
        .method("ToggleSound", &UIManager::ToggleSound)
        .method("skipStory", &UIManager::skipStory)
        .method("storyEnd", &UIManager::storyEnd);
}

// Every state name passed to an animator here has to be demanded here too, so a new effect needs a
// new entry. The bars aren't asked for "flash", so movieBarActive() must be given a fade.
void UIManager::validate() const {
    for (const auto& cover : {whiteLight, backLight}) cover->requireStates({"fadeIn", "fadeOut", "flash"});
    movieBar->requireStates({kHiddenState, "fadeIn", "fadeOut"});
    GameLevel->requireStates({kBannerState});
    boxEffectAni->requireStates({kFishLandedState});
    // The white cover has to get through its animation even while the clock stands at 0.
    if (!whiteLight->realTime) throw std::runtime_error("the white cover must run on real time");
}

void UIManager::awake() {
    // Without touch, the controls and their settings keep whatever state the scene gave them.
    if (engine::device().touch) {
        buttons->object().setActive(true);
        for (const auto& setting : touchSettings) setting->setActive(true);
    }
    _instance = this;

    // The black cover is switched on before it fades out, so the level comes into view from black.
    backLightImage->setEnabled(true);
    blackLightActive(CoverAni::fadeOut);

    topPanelImages = topPanel->getAll<Image>();
    // The list is taken once. Images whose own object is inactive now are left out, and
    // showTopButton() won't touch them later.
    std::erase_if(topPanelImages, [](const auto& image) { return !image->object().activeSelf(); });
    for (const auto& title : {GameLevelText, GameLevelTextFull})
        DataLoader::getCurrentTextBoxSetting().InitText(*title, false);

    // Both icons are set from the stored switches, so they are right before anyone presses them.
    updateMusic(SoundManager::MusicOn());
    updateSound(SoundManager::SoundOn());
    // This overload also saves, so the mode just read is written straight back. Any stored value
    // other than `show` leaves the controls unseen.
    setButtonMode(static_cast<ButtonMode>(engine::prefs().getInt(kButtonModePref)));

    for (const auto& unused : {flyButton, downButton})
        if (unused) unused->destroy();
}

// The flag keeps the flight from costing anything between two fish.
void UIManager::update() {
    if (playBoxEffect) flyFish();
}

// Runs after the frame's updates, so a time scale that one of them changed is put back in the same
// frame.
void UIManager::lateUpdate() {
    // An effect that runs on real time may end during a pause, and set the clock going behind the menu.
    if (paused()) engine::clock().setTimeScale(0);
}

// The clock belongs to the engine and not to this object: left at 0, it would hold up whatever
// comes after a level that is left from the menu.
void UIManager::onDestroy() {
    if (paused()) engine::clock().setTimeScale(1);
}

// Covers

void UIManager::whiteLightActive(CoverAni animation) {
    // A restart, so two flashes in quick succession both begin at their first frame.
    whiteLight->restart(engine::nameOf(animation));
}

void UIManager::blackLightActive(CoverAni animation) {
    backLight->play(engine::nameOf(animation));
}

void UIManager::movieBarActive(CoverAni animation) {
    // Bars that aren't there must not appear just to slide away.
    movieBar->play(animation == CoverAni::fadeOut && !barsShow() ? kHiddenState : engine::nameOf(animation));
}

// One bar is enough, so bars that are still sliding count as shown.
bool UIManager::barsShow() const {
    return movieBarTopImage->enabled() || movieBarDownImage->enabled();
}

// Top panel and on-screen controls

void UIManager::showTopButton(bool) {
    for (const auto& image : topPanelImages) image->color = kAllButClear;
    skipButton->get<Image>()->color = kAllButClear;
}

void UIManager::skipStory() {
    if (StoryManager::_instance) StoryManager::_instance->skipStory();
}

// With `light` false the light keeps its state; it isn't switched off.
void UIManager::showActiveButton(bool show, bool light) {
    activeButton->setActive(show);
    if (light) activeButtonLight->setActive(true);
}

void UIManager::showButton(bool show) {
    displayButton = show;
    updateButton();
}

// Two conditions must agree: the game wants the controls shown, and the player's mode is `show`.
// `hide` and `transparent` both give alpha 0. Each setter of either value calls this afterwards.
void UIManager::updateButton() {
    buttons->setAlpha(displayButton && buttonMode == ButtonMode::show ? 1 : 0);
}

void UIManager::setButtonMode(ButtonMode mode, bool save) {
    buttonMode = mode;
    if (save) engine::prefs().setInt(kButtonModePref, static_cast<int>(mode));
    // The comparison serves as the index: 0 for `show`, 1 for the other two modes.
    buttonModeImage->sprite = buttonModeSprite[mode != ButtonMode::show];
    updateButton();
}

// From `transparent` this goes to `show`, as it does from `hide`.
void UIManager::toggleButtonMode() {
    setButtonMode(buttonMode == ButtonMode::show ? ButtonMode::hide : ButtonMode::show);
}

// In all four press sprites index 0 is the released look and 1 the pressed one.
void UIManager::SetButtonSpriteLeft(bool down) {
    buttonLeft->sprite = buttonLeftSprite[down];
}

void UIManager::SetButtonSpriteRight(bool down) {
    buttonRight->sprite = buttonRightSprite[down];
}

void UIManager::SetButtonSpriteJump(bool down) {
    buttonJump->sprite = buttonJumpSprite[down];
}

void UIManager::SetButtonSpriteActive(bool down) {
    buttonActive->sprite = buttonActiveSprite[down];
}

// Pause menu

void UIManager::openMeun(bool open) {
    backCover->object().setActive(open);
    meunUI->setActive(open);
    engine::clock().setTimeScale(open ? 0 : 1);
    meun = open;
    leaveSubMenu = nullptr;
    pauseCat(open);
}

// Does nothing while a cover or a film bar is on screen, the top panel is hidden, a collection
// picture is open or the ad panel shows. An existing pause counts as well, so a sub-menu isn't
// replaced by the menu.
void UIManager::tryToOpenMeun() {
    const bool covered = whiteLightImage->enabled() || backLightImage->enabled() || barsShow();
    if (paused() || !topPanelActive() || covered || collectionBackground->object().activeSelf()) return;
    if (!checkAdPanel->Showing()) openMeun(true);
}

// The innermost screen goes first: sub-menu, then menu, then the level itself.
void UIManager::backButtonInGame() {
    // A copy is called, since the callback may well reach openMeun(), which clears `leaveSubMenu`
    // and would destroy the function while it runs.
    if (const std::function<void()> back = leaveSubMenu)
        back();
    else if (meun)
        openMeun(false);
    else
        tryToOpenMeun();
}

// The order matters: openMeun(false) drops any callback, starts the clock and frees the cat, so
// all three are set again after it. `back` must not be empty, or paused() would be false with the
// clock at 0.
void UIManager::openSubMenu(std::function<void()> back) {
    openMeun(false);
    leaveSubMenu = std::move(back);
    engine::clock().setTimeScale(0);
    pauseCat(true);
}

// The icon isn't changed here; that is left to updateMusic().
void UIManager::ToggleMusic() {
    if (SoundManager::_instance) SoundManager::_instance->ToggleMusic();
}

void UIManager::ToggleSound() {
    if (SoundManager::_instance) SoundManager::_instance->ToggleSound();
}

// Index 0 is the look for on, hence the negation. updateSound() does the same.
void UIManager::updateMusic(bool on) {
    musicButton->sprite = musicSprite[!on];
}

void UIManager::updateSound(bool on) {
    soundButton->sprite = soundSprite[!on];
}

// Fish box

void UIManager::getBox(bool held) {
    boxImage->sprite = boxSprite[!held];
}

// There is one fish, so a call during a flight starts it again from the new place with no speed.
// Without a camera it sets out from where it last was.
void UIManager::getBoxEffect(engine::Vec3 from) {
    if (const auto camera = engine::Camera::main()) boxEffectRect->setScreenPosition(camera->worldToScreen(from));
    boxEffectRect->object().setActive(true);
    playBoxEffect = true;
    boxMoveSpeed = 0;
}

// The speed grows first and then moves the fish: with frames of 0.02 s it is 40 and then 80 pixels
// a second, for steps of 0.8 and 1.6 pixels.
void UIManager::flyFish() {
    boxMoveSpeed += kFishAcceleration * engine::deltaTime();
    // Read anew each frame, so the fish still arrives if the box moves meanwhile.
    const Vec2 box = boxRect->screenPosition();
    // moveTowards() stops at the goal, so however fast the fish gets, it can't shoot past the box.
    const Vec2 fish = engine::moveTowards(boxEffectRect->screenPosition(), box, boxMoveSpeed * engine::deltaTime());
    boxEffectRect->setScreenPosition(fish);
    if (glm::distance(fish, box) > kFishLandingDistance) return;

    // The box fills only now, when the flying fish vanishes, so the fish isn't seen in two places.
    boxEffectRect->object().setActive(false);
    playBoxEffect = false;
    getBox(true);
    boxEffectAni->play(kFishLandedState);
}

// Level title

void UIManager::playGameLevelFull() {
    // The level's name is also the key of its title.
    const std::string level = LevelManager::currentLevel();
    GameLevelTextFull->text = level + " " + TextLoader::getText(level);
}

void UIManager::playGameLevel(const std::string& text) {
    GameLevelText->text = text;
    // With no words the banner would be a lone underline.
    if (!text.empty()) GameLevel->play(kBannerState);
}

// The title waits for the end of the story, and a level without a title text shows no banner.
void UIManager::storyEnd() {
    playGameLevel(TextLoader::getText(LevelManager::currentLevel()));
}

// Overlays

void UIManager::showCollection(bool show, const engine::Sprite* photo) {
    // The active background also keeps tryToOpenMeun() from opening the menu over the picture.
    collectionImage->sprite = photo;
    collectionImage->object().setActive(show);
    collectionBackground->object().setActive(show);
}

void UIManager::showCollectionArrow(bool show) {
    collectionArrow->object().setActive(show);
}

void UIManager::showCheckPointAdPanel(bool show) {
    checkAdPanel->ShowPanel(show);
}

// Each call makes a new message on the main canvas, so several can be up together.
void UIManager::PopupText(const std::string& key) {
    engine::stage().instantiate(*popupTemplate, &mainCanvas->object())->get<PopupMessage>()->Init(key);
}
