/*
 * Shows the unlocked chapters as one strip of pages and enters the level whose button is pressed.
 * Awake settles the chapter and the page width, which start needs to fill the buttons and place
 * the strip. From then on each frame eases the strip towards the place given by the current
 * chapter and the swipe in progress. Arrows and swipes both change the chapter number held by
 * LevelManager, and the strip follows.
 */
#include "ui/menu/chapter_select.h"

#include "core/level_manager.h"
#include "core/progress/item_manager.h"
#include "core/scene_utilities.h"
#include "engine/base/device.h"
#include "engine/base/log.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui/menu/input_manager.h"
#include "ui/menu/meun_manager.h"
#include "ui/menu/sliding.h"

using engine::ui::RectTransform;

namespace {

// Each unlocked page is expected to hold this many buttons, named after their levels.
constexpr int kLevelButtons = 15;
// Up to this width the pages keep the size they have in the scene.
constexpr float kWidestPlainScreen = 1920; // pixels

} // namespace

void ChapterSelect::describe(engine::Type<ChapterSelect>& type) {
    type.field("canvasScaler", &ChapterSelect::canvasScaler)
        .field("chapterButton", &ChapterSelect::chapterButton)
        .field("chapterList", &ChapterSelect::chapterList)
        .field("boxText", &ChapterSelect::boxText)
        .field("fishSprite", &ChapterSelect::fishSprite)
        .field("lockedFace", &ChapterSelect::lockedFace)
        .field("openFace", &ChapterSelect::openFace)
        .field("wonFace", &ChapterSelect::wonFace)
        .method("goMenu", &ChapterSelect::goMenu)
        .method("changeChapter", &ChapterSelect::changeChapter);
}

void ChapterSelect::validate() const {
    if (!chapterList || !boxText) throw std::runtime_error("chapter select needs its chapterList and boxText");
    // The count must be exact, because the arrows are fetched by index: 0 leads back and 1 leads
    // on.
    if (!chapterButton || chapterButton->object().childCount() != 2)
        throw std::runtime_error("chapterButton must hold the two arrows");
    if (!fishSprite || !lockedFace || !openFace || !wonFace)
        throw std::runtime_error("chapter select needs its fishSprite and the three faces");
}

void ChapterSelect::awake() {
    _instance = this;
    lastChapter = LevelManager::LastChapter();
    // The page of a locked chapter is hidden, so it must never be the one on show.
    if (LevelManager::currentChapter < 1 || LevelManager::currentChapter > lastChapter)
        LevelManager::currentChapter = lastChapter;
    // Comes before start(), whose stripPosition() multiplies by the page width.
    fitWideScreen();
}

// Pages grow with the screen and are laid side by side in child order. With a reference width of
// 800 and a screen of 2400 pixels a page becomes 800 / 1920 * 2400 = 1000 units wide, and the
// pages start at 0, 1000 and 2000.
void ChapterSelect::fitWideScreen() {
    const float screenWidth = engine::device().screenSize.x;
    if (!canvasScaler || screenWidth <= kWidestPlainScreen) return;
    chapterWidth = canvasScaler->referenceSize.x / kWidestPlainScreen * screenWidth;
    float x = 0;
    for (const auto& page : chapterList->object().children()) {
        const auto rect = page->get<RectTransform>();
        rect->anchoredPosition.x = x;
        rect->sizeDelta.x = chapterWidth;
        x += chapterWidth;
    }
}

void ChapterSelect::start() {
    updateChapterButton();
    loadChapters();
    // Set outright and not eased, so the strip doesn't run through the earlier chapters when the
    // scene opens.
    chapterList->anchoredPosition.x = stripPosition(0);
    UpdateBox();
}

void ChapterSelect::update() {
    const bool free = !MeunManager::_instance || MeunManager::_instance->showsChapters();
    // While a window covers the chapters the swipe counts as 0, so the strip settles on its page.
    const float swiped = free ? InputManager::moveRate : 0;
    // A release sets `moveRate` to 0 but leaves the fling in `dragSpeed`, whose sign still tells
    // the direction. A fling to the right is positive and leads to the previous chapter.
    if (free && sliding::flung(swiped, lastMoveRate)) changeChapter(InputManager::dragSpeed > 0);
    lastMoveRate = swiped;

    float& x = chapterList->anchoredPosition.x;
    x = sliding::ease(x, stripPosition(swiped), sliding::kPaging);
}

// With pages of 800 units, chapter 3 rests at -1600. A swipe of half a screen to the right adds
// 400 times `kPagePull`.
float ChapterSelect::stripPosition(float swiped) const {
    return -chapterWidth * (static_cast<float>(LevelManager::currentChapter - 1) - sliding::kPagePull * swiped);
}

void ChapterSelect::goMenu() {
    LevelManager::goMenu();
}

// The flag stays set, so the pages can't be changed while the scene is being left.
void ChapterSelect::EnterLevel(const std::string& sceneName) {
    disableControl = true;
    LevelManager::ChangeScene(sceneName);
}

void ChapterSelect::changeChapter(bool left) {
    if (disableControl) return;
    // The clamp makes a step past either end harmless: on the last of three chapters, 4 becomes 3
    // again. The strip itself is moved by update().
    LevelManager::currentChapter = std::clamp(LevelManager::currentChapter + (left ? -1 : 1), 1, lastChapter);
    updateChapterButton();
}

void ChapterSelect::UpdateBox() {
    if (ItemManager::_instance) boxText->text = std::to_string(ItemManager::_instance->currentBox);
}

// Pages are matched to chapters by child order, counted from 1. With two chapters unlocked, the
// first two pages show and the rest are hidden.
void ChapterSelect::updateChapterButton() {
    chapterButton->object().child(0)->setActive(LevelManager::currentChapter > 1);
    chapterButton->object().child(1)->setActive(LevelManager::currentChapter < lastChapter);
    int chapter = 0;
    for (const auto& page : chapterList->object().children()) page->setActive(++chapter <= lastChapter);
}

void ChapterSelect::loadChapters() {
    for (int chapter = 1; chapter <= lastChapter; ++chapter) loadChapter(chapter);
}

// Buttons are found by level name. A missing one is logged and skipped, and the others are still
// set up.
void ChapterSelect::loadChapter(int chapter) {
    for (int level = 1; level <= kLevelButtons; ++level) {
        const std::string name = LevelManager::getLevelName(chapter, level);
        const auto found = chapterList->object().find(name);
        if (const auto button = found ? found->get<engine::ui::Button>() : nullptr)
            loadButton(*button, chapter, level);
        else
            engine::log::warning("Can't not find button: {}", name);
    }
}

// The first level of an unlocked chapter is open; each later one needs the level before it
// completed.
void ChapterSelect::loadButton(engine::ui::Button& button, int chapter, int level) {
    const std::string name = LevelManager::getLevelName(chapter, level);
    button.interactable = level == 1 || LevelManager::completed(LevelManager::getLevelName(chapter, level - 1));
    // Loading a chapter again must not add a second handler to the same button.
    button.clicked.clear();
    button.clicked.add(*this, [this, name] { EnterLevel(name); });

    // The old face and fish go first, or they would pile up on a reload.
    TransformExtension::DestoryChildren(button.object());
    // The lock is tested first, so a completed level whose predecessor isn't completed still looks
    // locked.
    const engine::Template* const look = !button.interactable            ? lockedFace
                                         : LevelManager::completed(name) ? wonFace
                                                                         : openFace;
    const auto face = engine::stage().instantiate(*look, &button.object());
    if (const auto number = face->getInChildren<engine::ui::Text>()) number->text = std::to_string(level);
    if (ItemManager::fishBanked(name)) engine::stage().instantiate(*fishSprite, &button.object());
}
