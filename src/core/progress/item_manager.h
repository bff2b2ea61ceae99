#pragma once

#include "core/data/skin.h"

namespace engine {
class Animator;
}

/// The player's fish (a "box" in the stored keys) and skins.
class ItemManager : public engine::Tracked {
public:
    static constexpr const char* kFishInHand = "currentBox";
    static constexpr const char* kFishCollected = "collectedBox";

    static inline engine::Ref<ItemManager> _instance;

    ItemManager() { _instance = this; }

    void Init(std::span<const Skin> all);
    /// Reads everything from the preference store again.
    void Reset();

    /// The preference that is 1 once the level's fish has been banked.
    static std::string fishKey(const std::string& sceneName) { return sceneName + "_box"; }
    static bool fishBanked(const std::string& sceneName);
    /// Banks a level's fish, the first time only.
    void addBox(const std::string& sceneName);
    /// The caller sees to it that there are enough.
    void removeBox(int amount);
    int getCurrentBox() const { return currentBox; }

    /// Shows that skin as selected. It is remembered only if it can be worn.
    void selectSkin(int index);
    void updateSkinByShift(int by) { selectSkin(getSkinIndexByShift(by)); }
    /// The index that lies `by` places round the ring of skins.
    int shift(int from, int by) const;
    int getSkinIndexByShift(int by) const { return shift(currentSkin, by); }
    const Skin* getSkinDataByShift(int by) const;
    const Skin* getCurrentSkinData() const { return getSkinDataByShift(0); }
    int getCurrentSkin() const { return currentSkin; }
    const Skin* getSkinById(int id) const;
    /// Dresses the cat in the selected skin, if it is owned.
    void loadSkin(engine::Animator& animator) const;

    int currentSkin = 0;
    /// Those that can't be bought first, then by price.
    std::vector<const Skin*> skins;
    int currentBox = 0;
    int collectedBox = 0;

private:
    void OrderSkins();
};
