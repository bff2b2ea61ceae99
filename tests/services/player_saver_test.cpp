/*
 * Takes progress from the preferences to a JSON document in a fake cloud service and back again.
 * The helper load() puts a document into the service, asks for a restore and collects the answers,
 * while the fake's flags make the opening or the reading fail. A restore checks the whole document
 * before it writes, so a bad one leaves the store as it was. Empty and blank documents count as a
 * success that restores nothing.
 */
#include "ads/ad_manager.h"
#include "core/level_manager.h"
#include "core/progress/data_manager.h"
#include "core/progress/item_manager.h"
#include "services/player_saver.h"
#include "support/services_test.h"

#include <nlohmann/json.hpp>

using engine::prefs;
using Json = nlohmann::ordered_json;
using Status = PlayerSaver::Status;

namespace {

class PlayerSaverTest : public ServicesTest {
protected:
    // Signs in after the start has settled, by setting the flag directly, so no sign-in runs and
    // no restore is under way when a test begins.
    PlayerSaverTest() {
        start();
        stepSeconds(1);
        games.signedIn = true;
    }

    // Comparing the whole list with one status also proves that the callback came exactly once.
    std::vector<Status> load(const std::string& document) {
        games.bytes = document;
        std::vector<Status> answers;
        PlayerSaver::LoadGameData([&](Status status) { answers.push_back(status); });
        step(5);
        return answers;
    }
};

const std::vector kSuccess{Status::Success};
const std::vector kFailure{Status::InternalError};

TEST_F(PlayerSaverTest, AFlushSavesADocumentThatRestoresTheSameStore) {
    const engine::Preferences::Entries progress{{"firstOpen", 1},
                                                {"CompletedGame", 1},
                                                {"level1-3", 1},
                                                {"level1-3_box", 1},
                                                {"level1-4", 1},
                                                {"level3-16_box", 1},
                                                {"currentBox", 4},
                                                {"collectedBox", 9},
                                                {"skin_03", 1},
                                                {"deadCount_all", 21},
                                                {"playTime", 1234.567f},
                                                {"moveDistance", 0.1f},
                                                {"jumpTime", 300},
                                                {"skipAd", 1},
                                                {"blockAttachCountKey", 8},
                                                {"blockTradeCountKey", 6},
                                                {"deadCount_level_level2-16", 5}};
    for (const auto& [key, value] : progress) {
        if (const int* whole = std::get_if<int>(&value))
            prefs().setInt(key, *whole);
        else
            prefs().setFloat(key, std::get<float>(value));
    }
    AdManager::setIsSkipAds(true);
    DataManager::gameStarted = true;
    DataManager::clearAll();
    DataManager::InstantSaveAll();
    step();

    Json document = Json::parse(games.bytes);
    // The chapters are taken out and checked on their own below. The two fractional numbers are
    // blanked, so their decimal form doesn't matter to the comparison of the text, which also
    // fixes the order of the keys.
    const Json chapters = std::exchange(document["levelDatas"], nullptr);
    document["playTime"] = document["moveDistance"] = nullptr;
    EXPECT_EQ(document.dump(), R"({"firstOpen":1,"completedGame":1,"levelDatas":null,"currentFish":4,"totalFish":9,)"
                               R"("skipAd":1,"ownedSkins":[3],"deadCount":21,"playTime":null,"moveDistance":null,)"
                               R"("jumpCount":300,"attachCount":8,"tradeCount":6})");
    // Each entry adds 1 for a level won and 2 for its box. Level 3 has both and gives 3, level 4
    // was won without its box and gives 1.
    EXPECT_EQ(chapters.at(0).at("levelBitMapArray").dump(), "[0,0,3,1,0,0,0,0,0,0,0,0,0,0,0]");
    // Lists count from 0, so entry 15 belongs to level2-16.
    EXPECT_EQ(chapters.at(1).at("levelDeadCount").at(15), 5);
    EXPECT_EQ(games.committed.playedTime.count(), 1234.567f);
    EXPECT_THAT(games.committed.description, testing::StartsWith("Saved game at "));

    // The flag is held outside the store as well, so both must be wiped to show that the restore
    // brings each of them back.
    AdManager::setIsSkipAds(false);
    prefs().clear();
    EXPECT_EQ(load(games.bytes), kSuccess);
    // A superset is enough, because a restore may write entries that the list above doesn't hold.
    EXPECT_THAT(prefs().all(), testing::IsSupersetOf(progress));
    EXPECT_TRUE(AdManager::IsSkipAds());
    EXPECT_EQ(ItemManager::_instance->getCurrentBox(), 4);
}

TEST_F(PlayerSaverTest, AnEndlessDistanceDoesNotSpoilTheDocument) {
    // JSON can't express infinity, and the library would write null, which a restore refuses where
    // it expects a number.
    prefs().setFloat(DataManager::kMoveDistance, std::numeric_limits<float>::infinity());
    PlayerSaver::SaveGame();
    step(5);
    // An empty document loads with success, so without this check a save that wrote nothing would
    // pass.
    ASSERT_NE(games.bytes, "");
    EXPECT_EQ(load(games.bytes), kSuccess);
}

TEST_F(PlayerSaverTest, AnUnsoundDocumentRestoresNothingAndIsAFailure) {
    // A copy of the entire store, compared at the end, so that a single value written from any of
    // these documents shows up.
    const auto before = prefs().all();
    for (const char* document :
         {R"({"firstOpen":1)", "[1]", "null", "\xff\xfe", R"({"firstOpen":1,"tradeCount":"2"})", R"({"jumpCount":1.5})",
          R"({"totalFish":4294967296})", R"({"playTime":1e300})", R"({"ownedSkins":3})", R"({"levelDatas":[[1]]})",
          R"({"firstOpen":1,"levelDatas":[{"levelBitMapArray":[1,null]}]})"}) {
        EXPECT_EQ(load(document), kFailure) << document;
    }
    // Brackets 200,000 deep would exhaust the stack of code that calls itself once per level.
    const std::string nested = std::string(200'000, '[') + std::string(200'000, ']');
    EXPECT_EQ(load(R"({"firstOpen":)" + nested + R"(,"totalFish":1,"skipAd":1})"), kFailure);
    // Form feed and vertical tab are not white space in JSON, yet a document of nothing else still
    // counts as blank.
    for (const char* nothing : {"", " \r\n", "\t\f\v"}) EXPECT_EQ(load(nothing), kSuccess);
    EXPECT_EQ(prefs().all(), before);
}

TEST_F(PlayerSaverTest, CountsAtTheirLimitStayThere) {
    // 2147483647 is the largest int, so one more death or fish would overflow if the addition were
    // not held at the limit.
    EXPECT_EQ(load(R"({"deadCount":2147483647,"currentFish":2147483647,"totalFish":2147483647})"), kSuccess);
    DataManager::deadCount("level1-1", "thorns");
    ItemManager::_instance->addBox("level1-1");
    for (const char* key : {"deadCount_all", "currentBox", "collectedBox"})
        EXPECT_EQ(prefs().getInt(key), 2147483647) << key;
}

TEST_F(PlayerSaverTest, AServiceThatFailsRestoresNothingAndSaysSo) {
    const std::string document = R"({"firstOpen":1})";
    games.readStatus = Status::BadInputError;
    EXPECT_EQ(load(document), std::vector{Status::BadInputError});
    games.readStatus = Status::Success;
    // Opened, but with no saved game to read: nothing to restore, and nothing went wrong.
    games.givesMetadata = false;
    EXPECT_EQ(load(document), kSuccess);
    EXPECT_TRUE(LevelManager::FirstPlay());
    games.openStatus = Status::BadInputError;
    EXPECT_EQ(load(document), std::vector{Status::BadInputError});

    // Opening still fails at this point, so neither the save nor the deletion may touch the stored
    // bytes.
    PlayerSaver::SaveGame();
    PlayerSaver::DeleteGameData();
    step(5);
    EXPECT_EQ(games.bytes, document);

    games.signedIn = false;
    EXPECT_EQ(load(document), kFailure);
    EXPECT_TRUE(LevelManager::FirstPlay());
}

TEST_F(PlayerSaverTest, ShortListsRestoreWhatTheyHoldAndLeaveTheRest) {
    for (const char* key : {"level1-3", "level2-1", "skin_05", "deadCount_level_level1-2"}) prefs().setInt(key, 1);
    // The lists cover two levels, one death count and two skins. What lies beyond their ends keeps
    // its value, such as level1-3 and skin_05.
    EXPECT_EQ(load(R"({"levelDatas":[{"levelBitMapArray":[3,2],"levelDeadCount":[7]}],"ownedSkins":[3,12]})"),
              kSuccess);
    for (const char* key : {"level1-1", "level1-1_box", "level1-2_box", "level1-3", "level2-1", "skin_03", "skin_05",
                            "skin_12", "deadCount_level_level1-2"})
        EXPECT_EQ(prefs().getInt(key), 1) << key;
    // The entry is 2, which is the box without the win.
    EXPECT_EQ(prefs().getInt("level1-2"), 0);
    EXPECT_EQ(prefs().getInt("deadCount_level_level1-1"), 7);
}

TEST_F(PlayerSaverTest, ARestoreUnlocksTheChaptersThatItsWinsHaveEarned) {
    const struct {
        // The first two chapters have 15 and 16 levels, so 14 wins unlock nothing, 15 unlock the
        // second chapter and 31 the third. The last case shows that a restore doesn't lock a
        // chapter that was open before.
        int levelsWon, unlockedBefore, unlockedAfter;
    } cases[] = {{14, 1, 1}, {15, 1, 2}, {31, 1, 3}, {47, 1, 3}, {15, 3, 3}};
    for (const auto& one : cases) {
        PlayerSaver::PlayerSaveData document;
        int left = one.levelsWon;
        // Fills the chapters in order: the first levelsWon entries become 1 and the rest 0. With
        // 15 wins the first chapter is full and the second empty.
        for (const int levels : LevelManager::chapterLastLevel)
            for (int& entry : document.levelDatas.emplace_back(levels).levelBitMapArray) entry = left-- > 0;
        prefs().setInt("lastChapter", one.unlockedBefore);
        load(document.ToJson());
        EXPECT_EQ(LevelManager::LastChapter(), one.unlockedAfter) << one.levelsWon;
    }
}

} // namespace
