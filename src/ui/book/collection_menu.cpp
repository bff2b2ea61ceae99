/*
 * Slides a strip of pages sideways and keeps the tabs' underline and the page buttons in step with
 * it. Swipes, buttons and tabs only choose currentPage and refresh the buttons;
 * updateCollectionPos() then eases the strip towards that page frame by frame, and
 * followCategory() derives the tab from it.
 */
#include "ui/book/collection_menu.h"

#include "engine/base/clock.h"
#include "ui/book/postcard_slot.h"
#include "ui/menu/looks.h"
#include "ui/menu/sliding.h"
#include "world/goals/collection.h"

namespace {

constexpr float kPageSpacing = 800;     // canvas units
constexpr float kUnderlineShare = 0.1f; // a frame
constexpr float kUnderlineSpeed = 16;   // pixels a second

} // namespace

void CollectionMenu::describe(engine::Type<CollectionMenu>& type) {
    type.field("pageHolder", &CollectionMenu::pageHolder)
        .field("collectionHolder", &CollectionMenu::collectionHolder)
        .field("collectionIconHolder", &CollectionMenu::collectionIconHolder)
        .field("underBar", &CollectionMenu::underBar)
        .field("changePageButtons", &CollectionMenu::changePageButtons)
        .field("categoryLastPage", &CollectionMenu::categoryLastPage)
        .field("currentPage", &CollectionMenu::currentPage);
    type.method("changePage", &CollectionMenu::changePage).method("goCategory", &CollectionMenu::goCategory);
}

// followCategory() searches the list and needs it in order, lastPage() needs an entry, and
// tabPosition() needs a child for each category.
void CollectionMenu::validate() const {
    if (categoryLastPage.empty() || !std::ranges::is_sorted(categoryLastPage))
        throw std::runtime_error("categoryLastPage needs pages, in rising order");
    if (collectionIconHolder->childCount() != categoryLastPage.size())
        throw std::runtime_error("each category needs its tab");
}

void CollectionMenu::init() {
    currentPage = currentCategory = 0;
    pageHolder->anchoredPosition = {0, 0};
    updateChapterButton();
    // Placed directly, so that the underline doesn't glide in from an earlier tab.
    underBar->setScreenPosition(tabPosition());
}

void CollectionMenu::Redraw() {
    int chapter = 0;
    // Slots must come in chapter order, since the first one is taken as chapter 1.
    for (const auto& slot : collectionHolder->getAll<PostcardSlot>()) slot->light(Collection::hasCollected(++chapter));
}

void CollectionMenu::updateCollectionPos() {
    const float swiped = InputManager::moveRate;
    // The previous frame's rate is swapped out as this one's is stored, so flung() gets both.
    if (sliding::flung(swiped, std::exchange(lastMoveRate, swiped))) changePage(InputManager::dragSpeed > 0);

    // At rest on page 2 the goal is -800 * 2 = -1600; a swipe under way shifts it.
    const float goal = -kPageSpacing * (static_cast<float>(currentPage) - sliding::kPagePull * swiped);
    pageHolder->anchoredPosition = {sliding::ease(pageHolder->anchoredPosition.x, goal, sliding::kPaging), 0};
    followCategory();
}

void CollectionMenu::followCategory() {
    // Finds the first category whose last page isn't before the current one: with {0, 3, 4}, page
    // 2 gives category 1.
    currentCategory =
        static_cast<int>(std::ranges::lower_bound(categoryLastPage, currentPage) - categoryLastPage.begin());
    underBar->setScreenPosition(looks::glide(underBar->screenPosition(), tabPosition(), kUnderlineShare,
                                             kUnderlineSpeed * engine::deltaTime()));
}

engine::Vec2 CollectionMenu::tabPosition() const {
    return collectionIconHolder->child(currentCategory)->get<engine::ui::RectTransform>()->screenPosition();
}

void CollectionMenu::changePage(bool left) {
    currentPage = std::clamp(currentPage + (left ? -1 : 1), 0, lastPage());
    updateChapterButton();
}

void CollectionMenu::goCategory(int category) {
    const bool later = category > 0 && category < std::ssize(categoryLastPage);
    // A category starts one past the end of the one before: with {0, 3, 4}, category 2 opens page
    // 4. Category 0 and numbers out of range open page 0. The min matters when entries repeat, as
    // in {0, 3, 3}, where category 2 would start past the last page.
    currentPage = later ? std::min(categoryLastPage[category - 1] + 1, lastPage()) : 0;
    updateChapterButton();
}

void CollectionMenu::updateChapterButton() {
    changePageButtons->child(0)->setActive(currentPage > 0);
    changePageButtons->child(1)->setActive(currentPage < lastPage());
}
