#pragma once

#include "engine/ui/button.h"
#include "ui/skins/skin_block.h"

/// The skin window: a ring of cards to drag sideways, over the cat house. The card in the middle is the chosen skin.
class SkinMenu : public engine::Component {
public:
    static void describe(engine::Type<SkinMenu>& type);

    /// The window opens or closes.
    void Show(bool show);
    /// A frame of the open window.
    void updateSkinPos();
    void ShowList(bool show);
    void ToggleList() { ShowList(!showList); }

    void buySkinWithBox();
    void addSkin(const Skin& skin);
    void updateSkinUI();
    void updateAllSkinUI();
    void UpdateBuyButtons(bool force);

    void validate() const override;
    void start() override;

private:
    engine::Routine closeListSoon();
    void slideList();
    float scrollStep() const;
    /// Carries the cards that have left one end round to the other, and gives how many places the ring has turned.
    int recycle();
    /// Counted from the middle, to the right.
    SkinBlock& cardAt(int place) const;
    void loadCard(int place, int shift);

    engine::Ref<engine::ui::RectTransform> holder;
    /// The buy button with its price.
    engine::Ref<engine::Object> offer;
    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Text> buyButtonText;
    engine::Ref<engine::ui::Text> fishText;
    engine::Ref<engine::Object> skinsHolder;
    /// Points the way that the list would go.
    engine::Ref<engine::Object> listArrow;

    /// One past the card in the middle.
    int currentSkinBox = 0;
    int maxSkinBox = 0;
    /// How far the ring is from rest.
    float offsetCount = 0;
    std::vector<engine::Ref<SkinBlock>> skinBoxs;
    /// The skin that the buy button is about.
    const Skin* currentSkin = nullptr;
    bool showList = true;
    bool firstShow = true;
    engine::RoutineRef closeDelay;
};
