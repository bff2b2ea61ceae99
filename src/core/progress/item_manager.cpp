/*
 * Keeps the fish counts and the chosen skin in memory and writes changes through to the
 * preferences. Skins are held as pointers into the caller's data, which must outlive this object,
 * and the chosen one is an index into their sorted order.
 */
#include "core/progress/item_manager.h"

#include "core/progress/counting.h"
#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "services/achievements/achievement_manager.h"

using engine::prefs;

namespace {

constexpr const char* kSelectedSkin = "currentSkin";

} // namespace

void ItemManager::Init(std::span<const Skin> all) {
    skins.clear();
    for (const Skin& skin : all) skins.push_back(&skin);
    Reset();
}

void ItemManager::Reset() {
    currentBox = prefs().getInt(kFishInHand);
    collectedBox = prefs().getInt(kFishCollected);
    currentSkin = prefs().getInt(kSelectedSkin);
    // The range check needs the list filled, which is why `Init` adds the skins before it calls
    // `Reset`.
    if (currentSkin < 0 || currentSkin >= std::ssize(skins)) currentSkin = 0;
    OrderSkins();
}

void ItemManager::OrderSkins() {
    for (const Skin* skin : skins) skin->ReloadCanUse();
    // Skins not for sale share the key (false, 0), so the stable sort keeps their order; those for
    // sale at 50 and 20 follow as 20, 50. The saved selection is a position in this order, so
    // changing the sort key changes which skin it means.
    std::ranges::stable_sort(skins, {},
                             [](const Skin* skin) { return std::pair(skin->canBuy, skin->canBuy ? skin->price : 0); });
}

bool ItemManager::fishBanked(const std::string& sceneName) {
    return prefs().getInt(fishKey(sceneName)) == 1;
}

void ItemManager::addBox(const std::string& sceneName) {
    if (fishBanked(sceneName)) return;
    currentBox = countOn(currentBox);
    collectedBox = countOn(collectedBox);
    prefs().setInt(kFishInHand, currentBox);
    prefs().setInt(kFishCollected, collectedBox);
    prefs().setInt(fishKey(sceneName), 1);
    AchievementManager::saveProgressOf("collectFish");
}

void ItemManager::removeBox(int amount) {
    currentBox -= amount;
    prefs().setInt(kFishInHand, currentBox);
}

void ItemManager::selectSkin(int index) {
    if (index < 0 || index >= std::ssize(skins)) return;
    currentSkin = index;
    // A skin that can't be used yet is shown but not stored, so `Reset` returns to the last one
    // stored.
    if (skins[index]->CanUse()) prefs().setInt(kSelectedSkin, index);
}

// The remainder of a negative number is negative, hence the second step: with 5 skins, -1 from
// index 0 gives -1, then 4.
int ItemManager::shift(int from, int by) const {
    const int count = static_cast<int>(skins.size());
    return count == 0 ? 0 : ((from + by) % count + count) % count;
}

const Skin* ItemManager::getSkinDataByShift(int by) const {
    return skins.empty() ? nullptr : skins[getSkinIndexByShift(by)];
}

const Skin* ItemManager::getSkinById(int id) const {
    const auto found = std::ranges::find(skins, id, &Skin::id);
    return found == skins.end() ? nullptr : *found;
}

void ItemManager::loadSkin(engine::Animator& animator) const {
    // Index 0 leaves the animator as it is. It is also the index when there are no skins, so the
    // null skin data is never read.
    if (currentSkin >= 1 && getCurrentSkinData()->CanUse()) animator.setController(getCurrentSkinData()->controller);
}
