/*
 * Runs the main menu: it slides the skins, collection and settings windows in and out, opens the
 * dialogs and fades everything away for the cat house. Buttons merely choose which window is open;
 * the per-frame update then moves the windows, chapter pages and backdrop towards the places that
 * follow from the choice. Changing the language or clearing the data takes away control for good,
 * since both end by leaving for another view. The back button closes what is open, and offers to
 * quit if no window was.
 */
#include "ui/menu/meun_manager.h"

#include "challenge/challenge_manager.h"
#include "core/audio/music_player.h"
#include "core/audio/sound_manager.h"
#include "core/game_data.h"
#include "core/level_manager.h"
#include "core/progress/data_setter.h"
#include "core/progress/item_manager.h"
#include "core/root_game_manager.h"
#include "core/title/data_loader.h"
#include "engine/base/device.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "sdk/settings.h"
#include "services/firebase_manager.h"
#include "services/player_saver.h"
#include "services/social_manager.h"
#include "ui/book/achievement_controller.h"
#include "ui/book/collection_menu.h"
#include "ui/house/cat_house_controller.h"
#include "ui/menu/chapter_select.h"
#include "ui/menu/sliding.h"
#include "ui/popup_message.h"
#include "ui/skins/skin_menu.h"

using engine::ui::RectTransform;

namespace {

// The least distance the windows travel, whatever height the chapter area reports.
constexpr float kShortestSlide = 390;       // canvas units
constexpr float kBackdropHalfHeight = 4.5f; // world units
/// The backdrop is eased in thousandths of a world unit, since the easing snaps within one unit.
constexpr float kBackdropGrain = 1000;
// A full fade takes a quarter of a second.
constexpr float kHouseFadeRate = 4; // alpha a second
// How long the clear button stays dead after its dialog opens, so that a hasty double press can't
// wipe the data.
constexpr float kClearWait = 5;     // seconds

/// Whether it is an https address with a host, and with no character that has no place in one.
bool isSecurePage(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    // Takes an unsigned char, since isgraph() is undefined for negative values, which a plain char
    // may hold.
    const auto visible = [](unsigned char letter) { return std::isgraph(letter) != 0; };
    return address.starts_with(kScheme) && address.size() > kScheme.size() && address[kScheme.size()] != '/' &&
           std::ranges::all_of(address, visible);
}

// An address that fails the test is ignored without a message.
void openPage(const std::string& address) {
    if (isSecurePage(address)) engine::device().openPage(address);
}

/// The sound service holds the switches as it last read them, and outlives the store's contents.
void rereadSoundSwitches() {
    if (SoundManager* const sound = SoundManager::_instance) {
        sound->musicOn = SoundManager::MusicOn();
        sound->soundOn = SoundManager::SoundOn();
    }
    if (MusicPlayer::_instance) MusicPlayer::_instance->updateVolme();
}

/// The part of a chapter's page that makes way for the windows.
engine::Ref<RectTransform> innerPart(const engine::Ref<engine::Object>& page) {
    // The part is the page's second child. A missing page or child gives null, which the callers
    // test for.
    return page && page->child(1) ? page->child(1)->get<RectTransform>() : nullptr;
}

} // namespace

void MeunManager::describe(engine::Type<MeunManager>& type) {
    type.field("wholeUI", &MeunManager::wholeUI)
        .field("mainCanvas", &MeunManager::mainCanvas)
        .field("bg", &MeunManager::bg)
        .field("buttons", &MeunManager::buttons)
        .field("chapterButton", &MeunManager::chapterButton)
        .field("chapterMeun", &MeunManager::chapterMeun)
        .field("skinMenuTrans", &MeunManager::skinMenuTrans)
        .field("collectionMenuTrans", &MeunManager::collectionMenuTrans)
        .field("settingMeun", &MeunManager::settingMeun)
        .field("skinHolder", &MeunManager::skinHolder)
        .field("collectionHolder", &MeunManager::collectionHolder)
        .field("skinMenu", &MeunManager::skinMenu)
        .field("collectionMenu", &MeunManager::collectionMenu)
        .field("achievementController", &MeunManager::achievementController)
        .field("quitPopup", &MeunManager::quitPopup)
        .field("clearPanel", &MeunManager::clearPanel)
        .field("languagePanel", &MeunManager::languagePanel)
        .field("googleGameBtn", &MeunManager::googleGameBtn)
        .field("clearBtn", &MeunManager::clearBtn)
        .field("privacyBtn", &MeunManager::privacyBtn)
        .field("websiteBtn", &MeunManager::websiteBtn)
        .field("clearTimerText", &MeunManager::clearTimerText);
    type.method("openSkinMeun", &MeunManager::openSkinMeun)
        .method("openCollectionMenu", &MeunManager::openCollectionMenu)
        .method("openSettingMeun", &MeunManager::openSettingMeun)
        .method("toggleQuitPopup", &MeunManager::toggleQuitPopup)
        .method("quitGame", &MeunManager::quitGame)
        .method("StartChallengeMode", &MeunManager::StartChallengeMode)
        .method("showLanguagePanel", &MeunManager::showLanguagePanel)
        .method("showClearPanel", &MeunManager::showClearPanel)
        .method("clearBtnFunction", &MeunManager::clearBtnFunction)
        .method("privacyPolicy", &MeunManager::privacyPolicy)
        .method("GoNFTWebsite", &MeunManager::GoNFTWebsite)
        .method("GoogleGameButton", &MeunManager::GoogleGameButton);
}

void MeunManager::validate() const {
    if (!wholeUI || !mainCanvas || !bg || !buttons || !chapterButton || !chapterMeun)
        throw std::runtime_error("the menu needs its canvas, backdrop, buttons and chapter pages");
    if (!skinMenuTrans || !collectionMenuTrans || !settingMeun || !skinHolder || !collectionHolder)
        throw std::runtime_error("the menu needs its three windows and their holders");
    if (!skinMenu || !collectionMenu || !achievementController)
        throw std::runtime_error("the menu needs its carousel, its book and its achievements");
    if (!quitPopup || !clearPanel || !languagePanel || !clearBtn || !clearTimerText)
        throw std::runtime_error("the menu needs its three dialogs, clearBtn and clearTimerText");
    if (!googleGameBtn || !privacyBtn || !websiteBtn) throw std::runtime_error("the menu needs its three links");
}

void MeunManager::awake() {
    _instance = this;
    // The panel reports the chosen language by its key.
    languagePanel->OnButtonClick.add(*this, [this](const std::string& key) { ChangeLanguage(key); });
    googleGameBtn->object().setActive(true);
    // A link without a usable address hides its button, by the same test that openPage() applies
    // on the press.
    privacyBtn->object().setActive(isSecurePage(Settings::get().privacyPage));
    websiteBtn->object().setActive(isSecurePage(Settings::get().marketplacePage));
}

// Puts each window where it rests when closed: settings one height below, skins and collection one
// above. Nothing has to slide out of view at the start.
void MeunManager::start() {
    settingMeun->anchoredPosition.y = -windowHeight();
    skinMenuTrans->anchoredPosition.y = windowHeight();
    collectionMenuTrans->anchoredPosition = skinMenuTrans->anchoredPosition;
}

void MeunManager::update() {
    wholeUI->setAlpha(wholeUI->alpha() + showUI * engine::deltaTime());
    // Handled before the slide, so a window that is being closed starts to move in this frame.
    if (engine::input().pressed(engine::Button::Cancel)) goBack();
    slideWindows();
    if (windowType == Window::skin) skinMenu->updateSkinPos();
    if (windowType == Window::collection) collectionMenu->updateCollectionPos();
    countDownToClear();
}

// Ignored once control is gone. Closing also goes through changeWindow(), which hides the skin
// menu.
void MeunManager::openSkinMeun(bool b) {
    if (!allowToControl) return;
    changeWindow(b ? Window::skin : Window::off);
    if (b) {
        // Skins and collection slide to the same place, so just one of the two holders may be
        // active.
        collectionHolder->setActive(false);
        skinHolder->setActive(true);
        skinMenu->Show(true);
    }
}

void MeunManager::openCollectionMenu(bool b) {
    if (!allowToControl) return;
    changeWindow(b ? Window::collection : Window::off);
    if (b) {
        collectionHolder->setActive(true);
        collectionMenu->init();
        skinHolder->setActive(false);
    }
}

void MeunManager::openSettingMeun(bool b) {
    if (allowToControl) changeWindow(b ? Window::setting : Window::off);
}

void MeunManager::changeWindow(Window next) {
    // Two fingers can go from the skins straight to another window, and the house must not stay behind that one.
    if (std::exchange(windowType, next) == Window::skin && next != Window::skin) skinMenu->Show(false);
}

void MeunManager::goBack() {
    // A dialog goes with the window that opened it.
    if (popup) popup->Close();
    // Hiding the clear dialog also ends its countdown.
    showLanguagePanel(false);
    showClearPanel(false);
    // A negative rate means the menu has made way for the cat house, so the house is closed as
    // well.
    if (showUI < 0) CatHouseController::Show(false);

    if (noWindow())
        toggleQuitPopup();
    else
        changeWindow(Window::off);
}

// A chapter area 300 units high still gives 390, and one of 600 gives 600.
float MeunManager::windowHeight() const {
    return std::max(chapterMeun->size().y, kShortestSlide);
}

float MeunManager::lerpTool(float current, float target) {
    return sliding::ease(current, target, sliding::kWindows);
}

// The windows behave like one tall column: skins and collection one screen up, chapters in the
// middle, settings one screen down. With a height of 600, opening the skins takes them from 600 to
// 0, the chapters to -600 and the settings to -1200. Each frame eases part of the way.
void MeunManager::slideWindows() {
    // How many screens everything has moved up.
    const float rise = windowType == Window::skin || windowType == Window::collection ? -1
                       : windowType == Window::setting                                ? 1
                                                                                      : 0;
    const auto slid = [&](const RectTransform& part, float restingScreen) {
        return engine::Vec2(0, lerpTool(part.anchoredPosition.y, (restingScreen + rise) * windowHeight()));
    };
    // Both windows take the same position, so a change from one to the other needs no slide.
    skinMenuTrans->anchoredPosition = collectionMenuTrans->anchoredPosition = slid(*skinMenuTrans, 1);

    // Must come first, because the lines below move the current chapter's part and copy its
    // position to the rest.
    trackChapter();
    if (!chapterInnter) return;
    buttons->anchoredPosition = chapterButton->anchoredPosition = slid(*chapterInnter, 0);
    // Every page goes along, since a wide screen shows the edges of the neighbours.
    for (const auto& page : chapterMeun->object().children())
        if (const auto inner = innerPart(page)) inner->anchoredPosition = buttons->anchoredPosition;
    settingMeun->anchoredPosition = slid(*settingMeun, -1);

    // The backdrop moves just as far as it reaches beyond the camera's view, so its edge doesn't
    // come into sight. With an orthographic size of 3.5 it shifts by 1 world unit at most.
    const float target = rise * (kBackdropHalfHeight - engine::Camera::main()->orthographicSize);
    bg->setPosition({0, lerpTool(bg->position().y * kBackdropGrain, target * kBackdropGrain) / kBackdropGrain, 0});
}

// Looks up the page again when the chapter changes. If the page or its inner part isn't found, the
// number isn't stored, so the search is repeated next frame and the former part stays in use.
void MeunManager::trackChapter() {
    const int chapter = LevelManager::currentChapter;
    if (chapter == chapterNum || chapter < 1) return;
    // Chapters count from 1 and children from 0.
    if (const auto inner = innerPart(chapterMeun->object().child(chapter - 1))) {
        chapterNum = chapter;
        chapterInnter = inner;
    }
}

void MeunManager::toggleQuitPopup() {
    // The flag and the object change together, so code that hides the popup in another way would
    // leave the next toggle out of step.
    quitPopupShown = !quitPopupShown;
    quitPopup->setActive(quitPopupShown);
}

void MeunManager::quitGame() {
    engine::device().quit();
}

void MeunManager::StartChallengeMode() {
    LevelManager::ChangeScene(ChallengeManager::kScene);
}

void MeunManager::showLanguagePanel(bool show) {
    languagePanel->object().setActive(show);
}

void MeunManager::ChangeLanguage(const std::string& key) {
    // The exchange makes this work once: the first choice takes control away, and a second press
    // finds it gone.
    if (!std::exchange(allowToControl, false)) return;
    // The language changes before the view is loaded, so that the new view can be built with it.
    DataLoader::changeLan(key, true);
    LevelManager::ToLevelView();
}

// Both opening and closing disable the button. Opening starts the wait, and closing sets it to 0,
// which stops countDownToClear(). The time is set before showClearTime(), which reads it.
void MeunManager::showClearPanel(bool show) {
    clearWaitTime = show ? kClearWait : 0;
    clearBtn->interactable = false;
    showClearTime();
    clearPanel->setActive(show);
}

void MeunManager::countDownToClear() {
    // Leaves when no wait is running. Without this, the test for 0 below would enable the button
    // of a closed dialog.
    if (clearWaitTime <= 0) return;
    // Cut off at exactly 0, which is what lets the next line compare with ==. With 0.01 s left and
    // a frame of 0.02 s, the button comes alive in this frame.
    clearWaitTime = std::max(0.f, clearWaitTime - engine::deltaTime());
    clearBtn->interactable = clearWaitTime == 0;
    showClearTime();
}

void MeunManager::showClearTime() {
    if (clearWaitTime > 0)
        clearTimerText->UpdateValue(static_cast<int>(std::ceil(clearWaitTime)));
    else
        clearTimerText->CleanText();
}

void MeunManager::clearBtnFunction(bool confirm) {
    if (!allowToControl) return;
    if (confirm)
        clearAllData();
    else
        showClearPanel(false);
}

// Control goes first, so no second press can start the work again. The store is emptied before the
// sound switches are read back, or they would return with their old values. Leaving for the menu
// comes last, when nothing old is left to show.
void MeunManager::clearAllData() {
    allowToControl = false;
    DataSetter::clearData();
    // Its buttons were dressed from the progress that has just been cleared.
    if (ChapterSelect::_instance) ChapterSelect::_instance->object().destroy();
    // Its cats wear skins that are no longer owned.
    if (CatHouseController::_instance) CatHouseController::_instance->object().destroy();
    LevelManager::Reset();
    ItemManager::_instance->Reset();
    rereadSoundSwitches();
    FirebaseManager::ClearData();
    PlayerSaver::DeleteGameData(PlayerSaver::kSavedGameName);
    LevelManager::goMenu();
}

void MeunManager::privacyPolicy() {
    openPage(Settings::get().privacyPage);
}

void MeunManager::GoNFTWebsite() {
    openPage(Settings::get().marketplacePage);
}

// A player who isn't signed in gets the sign-in first. The achievements don't open by themselves
// after it, so the button has to be pressed again.
void MeunManager::GoogleGameButton() {
    if (SocialManager::IsAuthenticated())
        SocialManager::ShowAchievementsUI();
    else
        GoogleGameTrySignIn();
}

void MeunManager::GoogleGameTrySignIn() {
    // The answer may come after the menu is gone, so the callback holds a reference it can test
    // and not a bare `this`.
    SocialManager::ManualSignIn([menu = engine::Ref<MeunManager>(this)](bool signedIn) {
        if (!signedIn && menu) menu->PopupRawText("Fail to sign in Google Play Game Services.");
    });
}

// If no house comes back, the menu stays as it is. A false `clock` or `music` leaves that feature
// alone and doesn't switch it off.
void MeunManager::ShowCatHouse(bool b, bool clock, bool music) {
    const auto house = CatHouseController::Show(b);
    if (!house) return;
    house->OnClose.add(*this, [this] { OnCloseCatHouse(); });
    fadeMenu(!b);
    if (clock) house->ShowTimeText(true);
    if (music) house->EnableMusic(true);
}

// Takes the listener off again, because each opening adds one.
void MeunManager::OnCloseCatHouse() {
    CatHouseController::_instance->OnClose.remove(*this);
    fadeMenu(true);
}

// The sign of the rate does double duty: update() adds it to the alpha, and goBack() reads it to
// tell whether the house is open.
void MeunManager::fadeMenu(bool in) {
    showUI = in ? kHouseFadeRate : -kHouseFadeRate;
    // Changes at once and not at the end of the fade, so a fading menu no longer catches presses.
    wholeUI->blocks = in;
}

// Takes a text key, while PopupRawText() shows its words as they are.
void MeunManager::PopupText(const std::string& key) {
    createPopup().Init(key);
}

void MeunManager::PopupRawText(const std::string& text) {
    createPopup().InitRawText(text);
}

PopupMessage& MeunManager::createPopup() {
    // The newest message is remembered so that goBack() can close it; an older one still open is
    // no longer within its reach.
    popup = RootGameManager::GameData()->prefabData.CreateMessagePopup(mainCanvas->object())->get<PopupMessage>();
    return *popup;
}
