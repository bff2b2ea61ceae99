/*
 * Covers what the game remembers: skins, fish, unlocked chapters and statistics. Most tests change
 * something through a manager and then read the preferences, or store a number first and see what
 * the managers make of it. Statistics take a longer way: `DataManager` gathers them and writes
 * them at a flush, once the game has started.
 */
#include "core/game_data.h"
#include "core/level_manager.h"
#include "core/progress/data_manager.h"
#include "core/progress/data_setter.h"
#include "core/progress/item_manager.h"
#include "core/root_game_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/game_test.h"

using engine::prefs;

namespace {

class ProgressTest : public GameTest {
protected:
    static ItemManager& items() { return *ItemManager::_instance; }
};

TEST_F(ProgressTest, SkinsAreOrderedByPriceAndOnlyAnOwnedOneIsRemembered) {
    // Static because the manager keeps pointers to these records.
    static const Skin skins[] = {{.id = 1, .canBuy = true, .price = 20},
                                 {.id = 2, .canBuy = true, .price = 10},
                                 {.id = 3, .defaultCanUse = true, .price = 30},
                                 {.id = 12, .canBuy = true, .price = 10}};
    items().Init(skins);
    // The skin usable from the start comes first despite its price of 30. The two at 10 follow,
    // the lower id ahead, and then the one at 20.
    EXPECT_THAT(items().skins, testing::ElementsAre(&skins[2], &skins[1], &skins[3], &skins[0]));

    skins[3].SetCanUse(true);
    EXPECT_EQ(prefs().getInt("skin_12"), 1);
    items().selectSkin(2);
    // From place 2 a shift of -3 gives -1, which wraps round to 3, the last of four. That skin is
    // not owned, so it is shown but the stored choice stays 2.
    items().updateSkinByShift(-3);
    EXPECT_EQ(items().getCurrentSkinData(), &skins[0]);
    EXPECT_EQ(prefs().getInt("currentSkin"), 2);
}

TEST_F(ProgressTest, TheCatWearsTheSelectedSkinOnlyIfItIsOwned) {
    items().selectSkin(1);
    for (const char* atlas : {"cat", "cat-tuxedo"}) {
        loadLevel("map: |\n  C\n  #\n");
        EXPECT_EQ(cat().SpriteRenderer()->sprite,
                  &engine::assets().get<engine::Sprite>(atlas + std::string("/cat/idle-1")));
        // Counts for the second pass: the selection is the same, but now the skin is owned.
        prefs().setInt("skin_01", 1);
    }
}

TEST_F(ProgressTest, StoredNumbersOutOfRangeAreHeldToWhatExists) {
    // The chapter is held to the nearest that exists, 1 or 3, whereas the skin falls back to 0
    // from either side.
    for (const auto& [stored, chapter] : {std::pair(-1, 1), {9, 3}}) {
        prefs().setInt("currentSkin", stored);
        prefs().setInt("lastChapter", stored);
        items().Reset();
        EXPECT_EQ(items().getCurrentSkin(), 0);
        EXPECT_EQ(LevelManager::LastChapter(), chapter);
    }
    const GameData& data = *RootGameManager::GameData();
    for (const int chapter : {-1, 4}) EXPECT_EQ(&data.GetChapterSetting(chapter), data.chapterSettings[0]);
}

TEST_F(ProgressTest, SpendingFishLowersOnlyThoseInHand) {
    // Level 1-1 appears twice but counts once, so three fish are collected.
    for (const char* level : {"level1-1", "level1-2", "level1-1", "level1-3"}) items().addBox(level);
    items().removeBox(2);
    EXPECT_EQ(prefs().getInt("currentBox"), 1);
    EXPECT_EQ(prefs().getInt("collectedBox"), 3);
}

TEST_F(ProgressTest, StatisticsWaitForAFlushAndAFlushWaitsForTheStartOfTheGame) {
    DataManager::gameStarted = false;
    DataManager::addData("jumpTime", 2);
    // This flush comes too early and is kept back until the game starts. The later addition has no
    // flush of its own, so the stored value stays 2.
    DataManager::saveAll();
    step(3);
    EXPECT_FALSE(prefs().has("jumpTime"));
    DataManager::gameStarted = true;
    step();
    DataManager::addData("jumpTime", 1);
    step();
    EXPECT_EQ(prefs().getInt("jumpTime"), 2);
}

TEST_F(ProgressTest, QuittingStoresTheStatisticsOnDisk) {
    const TemporaryFolder folder;
    const engine::EngineOptions options = defaultOptions(folder.path);
    launch(options);
    passTitle();
    stepSeconds(10);
    // A stall slows the game down, but the time played is as long as it lasted.
    constexpr float kStall = 5; // seconds
    running->frame(kStall);
    // Launching again on the same folder ends the first game, so the time must come from disk: 10
    // seconds, the stall's 5 and about 1 for the title.
    launch(options);
    EXPECT_NEAR(prefs().getFloat("playTime"), 16, 1.1);
    // The game writes on its way out, so it must end before the folder is removed.
    running.reset();
}

TEST_F(ProgressTest, ClearingTheDataLeavesOnlyTheLanguage) {
    items().addBox("level1-1");
    DataManager::addData("jumpTime", 2);
    DataSetter::clearData();
    // The 2 jumps were never flushed, and saving them now must not bring them back.
    DataManager::saveField("jumpTime");
    EXPECT_THAT(prefs().all(), testing::ElementsAre(testing::Key("language")));
}

} // namespace
