/*
 * Runs a ring of skin cards that seems endless: the cards slide with the pointer, and one left too
 * far behind is moved to the other end and given a new skin. While the list shows, updateSkinPos()
 * scrolls, recycles, tells ItemManager how far the ring has turned and then refreshes the offer,
 * in that order. The chosen skin lives in ItemManager; the menu remembers just the one the buy
 * button was last drawn for.
 */
#include "ui/skins/skin_menu.h"

#include "core/data/skin.h"
#include "core/progress/item_manager.h"
#include "engine/base/clock.h"
#include "ui/book/achievement_controller.h"
#include "ui/house/cat_house_controller.h"
#include "ui/menu/chapter_select.h"
#include "ui/menu/input_manager.h"
#include "ui/menu/looks.h"
#include "ui/menu/meun_manager.h"

using engine::ui::RectTransform;

namespace {

// Lengths are canvas units.
constexpr float kCardSpacing = 94;
constexpr float kHiddenListY = 138;
constexpr float kListShare = 0.15f;   // a frame
constexpr float kListSpeed = 69;      // a second
constexpr float kScrollPerSwipe = 90; // a second, for each unit of the pointer's speed
constexpr float kSettleBelow = 0.5f;  // a frame
constexpr float kSettleSpeed = 180;   // a second
constexpr float kFirstLookSeconds = 1;
constexpr engine::Vec3 kHouseOnBackground{0, 1.5f, 0};
constexpr engine::Color kTooDear{1, 0, 0, 1};

const Skin* chosenSkin() {
    return ItemManager::_instance ? ItemManager::_instance->getCurrentSkinData() : nullptr;
}

bool affordable(const Skin& skin) {
    // Needs an ItemManager. Callers take their skin from chosenSkin(), which is null without one.
    return ItemManager::_instance->currentBox >= skin.price;
}

bool forSale(const Skin& skin) {
    return skin.canBuy && !skin.CanUse();
}

void highlight(const Skin* skin) {
    if (CatHouseController::_instance) CatHouseController::_instance->HighlightCat(skin);
}

void slide(const SkinBlock& card, float distance) {
    card.get<RectTransform>()->anchoredPosition.x += distance;
}

} // namespace

void SkinMenu::describe(engine::Type<SkinMenu>& type) {
    type.field("holder", &SkinMenu::holder)
        .field("offer", &SkinMenu::offer)
        .field("buyButton", &SkinMenu::buyButton)
        .field("buyButtonText", &SkinMenu::buyButtonText)
        .field("fishText", &SkinMenu::fishText)
        .field("skinsHolder", &SkinMenu::skinsHolder)
        .field("listArrow", &SkinMenu::listArrow)
        .field("offsetCount", &SkinMenu::offsetCount)
        .field("showList", &SkinMenu::showList);
    type.method("ShowList", &SkinMenu::ShowList)
        .method("ToggleList", &SkinMenu::ToggleList)
        .method("buySkinWithBox", &SkinMenu::buySkinWithBox);
}

void SkinMenu::validate() const {
    // An odd count gives the middle card equally many neighbours on both sides, which cardAt() and
    // recycle() rely on. Zero is even, so an empty ring is refused too.
    if (!skinsHolder || skinsHolder->getAll<SkinBlock>().size() % 2 == 0)
        throw std::runtime_error("the ring needs an odd number of cards");
}

void SkinMenu::start() {
    skinBoxs = skinsHolder->getAll<SkinBlock>();
    maxSkinBox = static_cast<int>(skinBoxs.size());
    currentSkinBox = maxSkinBox / 2 + 1;
    // For 5 cards this runs from -2 to 2, and cardAt(0) is index 2. slide() adds to the x a card
    // already has, so the cards are expected to start at one common x.
    for (int place = -maxSkinBox / 2; place <= maxSkinBox / 2; ++place)
        slide(cardAt(place), static_cast<float>(place) * kCardSpacing);
    updateAllSkinUI();
}

void SkinMenu::Show(bool show) {
    ShowList(showList);
    // The very first call starts the timer that folds the list away. A later call stops a timer
    // still held, so it can't fold the list after the window has closed.
    if (std::exchange(firstShow, false))
        closeDelay = run(closeListSoon());
    else if (closeDelay)
        std::exchange(closeDelay, nullptr)->stop();

    const auto house = CatHouseController::Show(show);
    if (!house) return;
    house->ShowBackButton(!show);
    if (show) {
        house->object().setParent(MeunManager::_instance->bg);
        house->object().setLocalPosition(kHouseOnBackground);
    } else {
        house->object().keepAcrossScenes();
        house->object().setPosition(engine::Vec3(0));
        // ShowList() above may have highlighted the chosen cat, so closing clears that.
        house->HighlightCat(nullptr);
    }
}

engine::Routine SkinMenu::closeListSoon() {
    co_await engine::seconds(kFirstLookSeconds);
    ShowList(false);
}

void SkinMenu::ShowList(bool show) {
    showList = show;
    listArrow->setLocalAngle(show ? 0 : 180);
    highlight(show ? chosenSkin() : nullptr);
}

void SkinMenu::updateSkinPos() {
    // Comes before the test, so that a list being hidden still glides out.
    slideList();
    if (!showList) return;

    const float step = scrollStep();
    offsetCount += step;
    for (const auto& card : skinBoxs) slide(*card, step);
    const int turned = recycle();

    if (!ItemManager::_instance) return;
    // Comes after recycle(), whose shifts are counted from the skin chosen before this turn.
    ItemManager::_instance->updateSkinByShift(turned);
    UpdateBuyButtons(false);
}

void SkinMenu::slideList() {
    float& y = holder->anchoredPosition.y;
    y = looks::glide(y, showList ? 0 : kHiddenListY, kListShare, kListSpeed * engine::deltaTime());
}

float SkinMenu::scrollStep() const {
    const float step = InputManager::uncontrolDragSpeed * engine::deltaTime() * kScrollPerSwipe;
    // The pointer leads while it is held or still moves the ring by half a unit a frame. After
    // that the ring creeps back to rest, at 60 frames a second by at most 3 units each, and the
    // clamp keeps it from overshooting.
    if (InputManager::holdDown || std::abs(step) >= kSettleBelow) return step;
    const float most = kSettleSpeed * engine::deltaTime();
    return std::clamp(-offsetCount, -most, most);
}

int SkinMenu::recycle() {
    int turned = 0;
    // At -50 the ring is more than half of 94 to the left: the offset becomes 44 and the next card
    // is the middle one. With 5 cards, the former leftmost is now cardAt(2), moves 470 to the
    // right and gets the skin 3 places from the old choice. A fast swipe can take several rounds.
    while (std::abs(offsetCount) > kCardSpacing / 2) {
        const int way = offsetCount < 0 ? 1 : -1;
        turned += way;
        offsetCount += static_cast<float>(way) * kCardSpacing;
        currentSkinBox = (currentSkinBox + way + maxSkinBox) % maxSkinBox;

        const int end = way * (maxSkinBox / 2);
        slide(cardAt(end), static_cast<float>(way * maxSkinBox) * kCardSpacing);
        loadCard(end, turned + end);
    }
    return turned;
}

SkinBlock& SkinMenu::cardAt(int place) const {
    return *skinBoxs[(currentSkinBox - 1 + place + maxSkinBox) % maxSkinBox];
}

void SkinMenu::loadCard(int place, int shift) {
    if (!ItemManager::_instance) return;
    if (const Skin* skin = ItemManager::_instance->getSkinDataByShift(shift)) cardAt(place).LoadSkin(*skin);
}

void SkinMenu::updateAllSkinUI() {
    for (int place = -maxSkinBox / 2; place <= maxSkinBox / 2; ++place) loadCard(place, place);
}

void SkinMenu::updateSkinUI() {
    loadCard(0, 0);
    MeunManager::_instance->achievementController->UpdateProgress();
    UpdateBuyButtons(true);
}

void SkinMenu::UpdateBuyButtons(bool force) {
    const Skin* const skin = chosenSkin();
    // A purchase changes the skin's state but not the pointer, so that refresh has to be forced.
    if (!skin || (skin == currentSkin && !force)) return;
    currentSkin = skin;
    highlight(skin);

    fishText->text = std::to_string(ItemManager::_instance->currentBox);
    offer->setActive(forSale(*skin));
    buyButton->interactable = affordable(*skin);
    buyButtonText->text = std::to_string(skin->price);
    buyButtonText->color = affordable(*skin) ? engine::kWhite : kTooDear;
}

void SkinMenu::buySkinWithBox() {
    const Skin* const skin = chosenSkin();
    if (!MeunManager::_instance->allowToControl || !skin || !forSale(*skin) || !affordable(*skin)) return;
    // Paid before addSkin(), so that its refresh prints the count after the payment.
    ItemManager::_instance->removeBox(skin->price);
    if (ChapterSelect::_instance) ChapterSelect::_instance->UpdateBox();
    addSkin(*skin);
    // She wears it from now on; the turning ring would store that only while the list shows.
    ItemManager::_instance->selectSkin(ItemManager::_instance->getCurrentSkin());
}

void SkinMenu::addSkin(const Skin& skin) {
    skin.SetCanUse(true);
    updateSkinUI();
}
