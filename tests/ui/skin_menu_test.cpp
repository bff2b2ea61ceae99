/*
 * Follows a skin from the ring of cards to the cat that wears it, by way of the list, the offer
 * and the cat house. A test sets the fish in hand, opens the window, drags the ring and buys, then
 * compares the cards on the stage with ItemManager, which holds the current skin and the fish.
 * Timing is part of what is checked, since the list rolls up on its own and the ring needs time to
 * settle. A drag comes in two halves, swipe() and then letGo(), so that a test can look at the
 * ring while the pointer is still down.
 */
#include "core/level_manager.h"
#include "core/progress/item_manager.h"
#include "support/game_test.h"
#include "ui/house/cat_house_cat.h"
#include "ui/menu/meun_manager.h"
#include "ui/skins/skin_menu.h"

namespace {

using engine::Phase;
using engine::Vec2;
using namespace engine::ui;

/// How far a mouse moves in one frame to turn the ring by a card.
constexpr float kPixelsPerCard = 62.7f;

class SkinMenuTest : public GameTest {
protected:
    // The number is stored first and Reset() follows, so that the manager starts from it before
    // the level view is built.
    void enterMenu(int fish) {
        engine::prefs().setInt(ItemManager::kFishInHand, fish);
        items().Reset();
        LevelManager::ToLevelView();
        stepSeconds(1);
    }

    void choose(const char* button) {
        click(button);
        stepSeconds(1.2f);
    }

    /// The list rolls up by itself after its first second, so it is asked back.
    void openCards(int fish) {
        enterMenu(fish);
        choose("SkinsButton");
        // With the 1.2 seconds in choose(), this gets past the automatic roll-up, so that
        // ListButton opens the list and does not close it.
        stepSeconds(0.5f);
        choose("ListButton");
    }

    /// Drags the ring in one frame, and leaves the pointer down.
    void swipe(float pixels) {
        const Vec2 from = screenRectOf(object("cards")).centre();
        touch(engine::Pointer::kMouse, Phase::Began, from);
        // Kept for letGo(), which must end the touch where the drag stopped.
        pointer = from + Vec2(pixels, 0);
        touch(engine::Pointer::kMouse, Phase::Moved, pointer);
    }

    void letGo() {
        touch(engine::Pointer::kMouse, Phase::Ended, pointer);
        stepSeconds(1.5f);
    }

    void turnBy(int places) {
        swipe(-kPixelsPerCard * static_cast<float>(places));
        // The pointer rests for six frames before it is released, so that the ring is let go
        // without a fling and turns by just the places asked for.
        step(6);
        letGo();
    }

    /// The skins' ids by their cards' distances from the middle.
    static std::map<int, int> ring() {
        // Cards at the same rounded distance share one key, so a doubled place shows up as a
        // missing entry when whole maps are compared.
        std::map<int, int> ids;
        for (const auto& card : engine::stage().findAll<SkinBlock>())
            ids[static_cast<int>(std::round(card->get<RectTransform>()->anchoredPosition.x))] = card->SkinData()->id;
        return ids;
    }

    static ItemManager& items() { return *ItemManager::_instance; }
    static bool listShown() { return component<RectTransform>("card-list").anchoredPosition.y == 0; }

    Vec2 pointer{0};
};

TEST_F(SkinMenuTest, TheRingSettlesInOrderAroundTheChosenSkinHoweverHardItIsFlung) {
    openCards(0);
    // Divided by 62.7 and rounded, these turn the ring by 1, -2, 6 and -10 places; dragging to the
    // left goes forward.
    for (const float pixels : {-70.f, 130.f, -400.f, 630.f}) {
        SCOPED_TRACE(pixels);
        const int before = items().currentSkin;
        swipe(pixels);
        // Checked with the pointer still down: the current skin follows the drag and does not wait
        // for the release.
        EXPECT_EQ(items().currentSkin, items().shift(before, static_cast<int>(std::round(-pixels / kPixelsPerCard))));
        letGo();
        std::map<int, int> wanted;
        // Nine cards, 94 units apart, from -376 to 376. They are worked out after the release,
        // because a fling may have carried the choice further.
        for (int place = -4; place <= 4; ++place) wanted[place * 94] = items().getSkinDataByShift(place)->id;
        EXPECT_EQ(ring(), wanted);
    }

    swipe(20);
    // 20 pixels are about a third of a card, which leaves the nearest one some 30 units from the
    // middle. The pointer stays down all this time.
    stepSeconds(1);
    EXPECT_FALSE(ring().contains(0)) << "it must not settle under the pointer";
}

TEST_F(SkinMenuTest, ASkinBoughtWithExactlyItsPriceRoamsTheHouseAndIsWornInALevel) {
    openCards(2);
    EXPECT_FALSE(object("BuyButton").active());
    turnBy(2);
    EXPECT_EQ(component<Text>("offer/cost").color, engine::Color(1, 0, 0, 1));
    choose("ListButton");
    ASSERT_FALSE(listShown());
    EXPECT_TRUE(object("BuyButton").active()) << "the offer stays while the list is rolled up";
    choose("ListButton");
    // This skin costs more than the two fish, as its red price says, so the click must take
    // nothing.
    choose("BuyButton");
    EXPECT_EQ(items().currentBox, 2);

    turnBy(-1);
    // One place back is a skin for exactly two fish, which must leave a stored 0, not a missing
    // key.
    choose("BuyButton");
    EXPECT_EQ(engine::prefs().getInt(ItemManager::kFishInHand, -1), 0);
    EXPECT_EQ(component<Text>("fish-count").text, "0");
    EXPECT_FALSE(object("BuyButton").active());
    choose("CloseSkinsButton");

    loadLevel("map: |\n  ..C..\n  #####");
    EXPECT_THAT(cat().object().getInChildren<engine::SpriteRenderer>()->sprite->name,
                testing::StartsWith("cat-tuxedo"));
    EXPECT_EQ(engine::stage().findAll<CatHouseCat>().size(), 2u);
    EXPECT_FALSE(object("house-cat-1").active());
}

TEST_F(SkinMenuTest, ASkinBoughtWithTheListRolledUpIsStillWornAfterARestart) {
    const TemporaryFolder folder;
    launch(defaultOptions(folder.path));
    passTitle();
    openCards(2);
    turnBy(1);
    choose("ListButton");
    ASSERT_FALSE(listShown());
    const Skin& bought = *items().getCurrentSkinData();
    choose("BuyButton");
    ASSERT_TRUE(bought.CanUse());
    // Copied, because the reference above points into the first run's data and the next launch
    // replaces that run.
    const int id = bought.id;

    launch(defaultOptions(folder.path));
    EXPECT_EQ(items().getCurrentSkinData()->id, id);
    // The fixture's game would outlive the folder, a local of this test, so it is ended first.
    running.reset();
}

TEST_F(SkinMenuTest, TheListRollsUpAfterItsFirstSecondUnlessTheWindowHasClosed) {
    enterMenu(0);
    choose("SkinsButton");
    EXPECT_FALSE(listShown());
    tap(engine::Button::Cancel);
    EXPECT_FALSE(object("room").active());

    enterMenu(0);
    // Closed at once, the window lets its first second pass unseen. When it is opened again the
    // list must still be there after 1.2 seconds, so neither the old roll-up nor a new one may
    // touch it.
    click("SkinsButton");
    tap(engine::Button::Cancel);
    stepSeconds(1.5f);
    choose("SkinsButton");
    EXPECT_TRUE(listShown());
}

TEST_F(SkinMenuTest, GoingFromTheSkinsStraightToTheSettingsLeavesTheHouseWithItsWayOut) {
    enterMenu(0);
    click("SkinsButton");
    // Called directly, with the roll-up of the skins' list still to come; the 1.5 seconds below
    // let that moment pass.
    MeunManager::_instance->openSettingMeun(true);
    stepSeconds(1.5f);
    EXPECT_FALSE(object("room").active());
    choose("CatHouseButton");
    EXPECT_TRUE(object("HouseBackButton").active());
}

TEST_F(SkinMenuTest, TheHouseHidesTheMenuUntilTheBackKeyAndLosesItsCatsWithTheData) {
    // Comes before enterMenu(), whose Reset() must not lose it. It accounts for the second cat,
    // which is gone again once the data is cleared.
    items().getSkinById(3)->SetCanUse(true);
    enterMenu(0);
    choose("SettingsButton");
    choose("CatHouseButton");
    EXPECT_EQ(engine::stage().findAll<CatHouseCat>().size(), 2u);
    // The settings were open before the house, so this button must not answer while the house
    // covers them.
    choose("LanguageButton");
    EXPECT_FALSE(object("language-panel").active());
    tap(engine::Button::Cancel);
    EXPECT_FALSE(object("room").active());
    stepSeconds(1);

    MeunManager::_instance->clearBtnFunction(true);
    step(2);
    enterMenu(0);
    choose("SkinsButton");
    EXPECT_EQ(engine::stage().findAll<CatHouseCat>().size(), 1u);
}

} // namespace
