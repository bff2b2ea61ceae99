/*
 * Drives the collection book with clicks, swipes and stored preferences, and checks what its
 * pages, labels and rows show. Tests store their values or change the language first, and then
 * openBook() goes to the level view and clicks its way in; some do so again after a change.
 * BookServicesTest does the same among fake services, to follow a sign-in from the achievements
 * page. The last two tests go beyond the book, to the ending's records and to texts that might not
 * fit.
 */
#include "core/level_manager.h"
#include "core/progress/data_manager.h"
#include "core/progress/item_manager.h"
#include "core/title/data_loader.h"
#include "engine/data/assets.h"
#include "services/achievements/achievement_manager.h"
#include "support/services_test.h"
#include "support/text_fit.h"
#include "ui/book/achievement_controller.h"
#include "ui/book/achievement_rows.h"
#include "ui/book/statics_controller.h"
#include "ui/house/cat_house_controller.h"
#include "ui/popup_message.h"

namespace {

using engine::Phase;
using engine::prefs;
using engine::Vec2;
using namespace engine::ui;

class BookTest : public GameTest {
protected:
    void enterMenu() {
        LevelManager::ToLevelView();
        stepSeconds(1);
    }

    // The wait lets the pages come to rest, since page() is compared exactly.
    void choose(const char* button) {
        click(button);
        stepSeconds(1.5f);
    }

    void openBook() {
        enterMenu();
        choose("CollectionButton");
    }

    // Negative pixels drag to the left, which turns to the next page. The whole gesture happens
    // between two frames, and the wait afterwards lets the page settle.
    void swipe(float pixels) {
        const Vec2 middle = engine::device().screenSize / 2.f;
        touch(engine::Pointer::kMouse, Phase::Began, middle);
        touch(engine::Pointer::kMouse, Phase::Moved, middle + Vec2(pixels, 0));
        touch(engine::Pointer::kMouse, Phase::Ended, middle + Vec2(pixels, 0));
        stepSeconds(1.5f);
    }

    /// An achievement of six tiers, two of them secret, with `progress` made.
    static void provideNaps(float progress) {
        engine::assets().provide("data/achievements/naps.yaml", R"(
id: naps
outerReference: {outerReferenceKey: naps}
progresses: [{targetProgress: 1}, {targetProgress: 2, hideUntilAchieve: true}, {targetProgress: 3},
             {targetProgress: 4}, {targetProgress: 5}, {targetProgress: 6, hideUntilAchieve: true}])");
        const AchievementData* const naps[] = {&engine::assets().get<AchievementData>("naps")};
        AchievementManager::achievementDataSetup(naps);
        // The progress is stored under the key that the data above names as its outer reference.
        prefs().setFloat("naps", progress);
    }

    // Pages are 800 units wide and the strip moves left, so an x of -1600 is page 2.
    static float page() { return component<RectTransform>("book/pages").anchoredPosition.x / -800; }
    static std::string textOf(const char* name) { return component<Text>(name).text; }
    // The line is drawn apart from the tabs, so a tab counts as underlined when the line is within
    // half a pixel of it.
    static bool underlined(const char* tab) {
        return glm::distance(component<RectTransform>("book/underline").screenPosition(),
                             component<RectTransform>(tab).screenPosition()) < 0.5f;
    }
};

TEST_F(BookTest, PagesTurnBySwipesButtonsAndTabsAndOnlyFoundPostcardsShow) {
    // Only the second postcard is found, so the first has to show its hint in place of its
    // picture.
    prefs().setInt("2_collection", 1);
    openBook();
    EXPECT_FALSE(object("PreviousPageButton").active());
    // Each swipe goes on from the page that the last one reached: back from page 0 goes nowhere,
    // 15 pixels are too few to turn a page, and then it goes 1, 2 and back to 1.
    for (const auto& [pixels, reached] : {std::pair(100.f, 0.f), {-15, 0}, {-100, 1}, {-100, 2}, {100, 1}}) {
        swipe(pixels);
        EXPECT_EQ(page(), reached) << pixels;
    }
    EXPECT_TRUE(underlined("PostcardsTab"));
    EXPECT_FALSE(object("postcard1/picture").active());
    EXPECT_TRUE(object("postcard1/hint").active());
    EXPECT_TRUE(object("postcard2/picture").active());
    EXPECT_FALSE(object("postcard2/hint").active());
    // A flat black picture reads as one that failed to load.
    for (const auto& image : object("postcards").getAll<Image>()) {
        // Pictures of postcards not yet found are inactive and are passed over.
        if (!image->object().active()) continue;
        EXPECT_NE(glm::vec3(image->color), glm::vec3(0)) << image->object().path();
    }

    choose("AchievementsTab");
    // One swipe on from where the tab leads is the last page, so the button for the next one has
    // to go.
    swipe(-100);
    EXPECT_EQ(page(), 4);
    EXPECT_TRUE(underlined("AchievementsTab"));
    EXPECT_FALSE(object("NextPageButton").active());

    choose("CloseCollectionButton");
    // No time passes after this click, so the book must open on its first page at once and not
    // scroll back to it.
    click("CollectionButton");
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(underlined("StatisticsTab"));
}

TEST_F(BookTest, TheStatisticsShowWhatIsStored) {
    prefs().setFloat(DataManager::kPlayTime, 7200);
    // Stored in thousands of metres: 1.23456 is 1234.56 m, shown with one decimal as 1234.6.
    prefs().setFloat(DataManager::kMoveDistance, 1.23456f);
    prefs().setInt(DataManager::kDeaths, 1200);
    prefs().setInt(DataManager::kAttaches, 3);
    openBook();
    EXPECT_EQ(textOf("distance/value"), "1234.6 m");
    EXPECT_EQ(textOf("statistics/deaths/value"), "1200");
    EXPECT_TRUE(object("statistics/lanterns").active());
    EXPECT_FALSE(object("statistics/trades").active());
    const std::string played = textOf("play-time/value");
    // The seconds are left open, because play time has gone on counting since the game started.
    EXPECT_THAT(played, testing::StartsWith(" 2h 0m "));
    stepSeconds(1);
    EXPECT_NE(textOf("play-time/value"), played);

    // Fractions of a second are cut, not rounded. A unit appears once it is reached and the
    // smaller ones then stay, even at zero: 93784 is 86400 + 7200 + 180 + 4.
    for (const auto& [seconds, text] :
         {std::pair(0., " 0s"), {59.9, " 59s"}, {60, " 1m 0s"}, {3600, " 1h 0m 0s"}, {93784, " 1d 2h 3m 4s"}})
        EXPECT_EQ(component<StaticsController>("statistics").GetPlayTimeText(StaticsController::Seconds(seconds)),
                  text);

    prefs().setFloat(DataManager::kMoveDistance, std::numeric_limits<float>::infinity());
    openBook();
    EXPECT_EQ(textOf("distance/value"), "Very, very far");
}

TEST_F(BookTest, NumbersAndThePlayTimeAreWrittenAsEachLanguageWritesThem) {
    prefs().setFloat(DataManager::kMoveDistance, 1.23456f);
    // Half a step of progress makes the decimal sign show in the rows as well.
    provideNaps(2.5f);
    struct Written {
        const char* language;
        const char* distance;
        const char* playTime;
        const char* progress;
    };
    for (const auto& [language, distance, playTime, progress] : {Written{"en", "1234.6 m", " 43m 6s", "2.5/3"},
                                                                 {"es", "1234,6 m", " 43 min 6 s", "2,5/3"},
                                                                 {"ru", "1234,6 м", " 43 мин 6 с", "2,5/3"}}) {
        DataLoader::changeLan(language, true);
        openBook();
        EXPECT_EQ(textOf("distance/value"), distance);
        // 2586 seconds are 43 times 60 and 6 more.
        EXPECT_EQ(component<StaticsController>("statistics").GetPlayTimeText(StaticsController::Seconds(2586)),
                  playTime);
        // The third row is the first tier not yet reached, with 3 as its target.
        EXPECT_EQ(engine::stage().findAll<AchievementItemController>()[2]->object().find("progress")->get<Text>()->text,
                  progress);
    }
}

TEST_F(BookTest, TheAchievementsAreListedOnceWithTheSecretOnesOnlyCounted) {
    provideNaps(2.5f);
    enterMenu();
    AchievementController& list = component<AchievementController>("achievements");
    // The rows filled in here must not be added a second time when the book opens.
    list.UpdateProgress(); // as when a skin is bought before the book has been opened
    choose("CollectionButton");

    std::vector<std::string> rows;
    for (const auto& row : engine::stage().findAll<AchievementItemController>()) {
        const engine::Object& progress = *row->object().find("progress");
        // A finished row hides its progress text, so it is noted as "done".
        rows.push_back(progress.active() ? progress.get<Text>()->text : "done");
    }
    // 2.5 reaches the targets 1 and 2. The secret tier 2 is listed because it is earned, while the
    // secret tier 6 is left out and only counted in "+1". Two of six earned fill a third of the
    // bar.
    EXPECT_THAT(rows, testing::ElementsAre("done", "done", "2.5/3", "2.5/4", "2.5/5"));
    EXPECT_EQ(textOf("secrets/number"), "+1");
    EXPECT_EQ(textOf("earned"), "2 of 6 earned");
    const RectTransform& bar = component<RectTransform>("earned-bar");
    EXPECT_NEAR(bar.size().x, component<RectTransform>("groove").size().x / 3, 0.01f);

    // With nothing to earn, the share would be 0 of 0; the bar has to come out empty rather than
    // with a width that is not a number.
    AchievementManager::achievementDataSetup({});
    list.UpdateProgress();
    step();
    EXPECT_EQ(object("achievement-list").childCount(), 1u);
    EXPECT_EQ(bar.size().x, 0);
}

// Separate from BookTest because start() has to launch the game with the fakes already in place.
class BookServicesTest : public ServicesTest {};

TEST_F(BookServicesTest, TheServicesButtonSignsThePlayerInFirstAndThenOpensTheirList) {
    start();
    passTitle();
    LevelManager::ToLevelView();
    stepSeconds(1);
    for (const char* button : {"CollectionButton", "AchievementsTab"}) {
        click(button);
        stepSeconds(1.5f);
    }
    ASSERT_FALSE(games.signedIn);

    click("ServiceButton");
    // The answer to a sign-in is given a few frames to arrive.
    step(3);
    EXPECT_FALSE(games.signedIn);
    EXPECT_EQ(component<PopupMessage>("popup").textLocalization->GetText(),
              "Fail to sign in Google Play Game Services.");
    // The popup has to go now, or the search for one after the next attempt would still find it.
    click("popup/OkButton");
    step();

    // From here the prompt succeeds. That click only signs in and opens no list; the next one
    // opens it.
    games.signsInAtPrompt = true;
    click("ServiceButton");
    step(3);
    EXPECT_TRUE(games.signedIn);
    EXPECT_FALSE(engine::stage().findAny("popup"));
    EXPECT_EQ(games.achievementScreens, 0);

    click("ServiceButton");
    EXPECT_EQ(games.achievementScreens, 1);
}

TEST_F(BookTest, TheEndingShowsTheRecords) {
    prefs().setInt(DataManager::kDeaths, 81);
    prefs().setInt(ItemManager::kFishCollected, 40);
    // The record is of all the fish ever collected, so the 5 in hand must not be what shows.
    prefs().setInt(ItemManager::kFishInHand, 5);
    loadScene("objects: [{Canvas: {}, children: [{template: ui/ending-records}]}]");
    EXPECT_EQ(textOf("deaths/value"), "81");
    EXPECT_EQ(textOf("fish/value"), "40");
}

TEST_F(BookTest, TheBookTheCarouselAndTheHouseHoldTheirTextsInEveryLanguage) {
    // This is 11 days, 13 hours, 46 minutes and 40 seconds, so the play time is written with all
    // four units.
    prefs().setFloat(DataManager::kPlayTime, 1'000'000);
    for (const char* language : {"en", "es", "ru"}) {
        DataLoader::changeLan(language, true);
        openBook();
        CatHouseController::Show(true)->ShowTimeText(true);
        object("skin-holder").setActive(true);
        object("offer").setActive(true);
        step();
        // overflowingTexts() tries the original screen size last, so the next language starts from
        // it again.
        EXPECT_THAT(overflowingTexts(), testing::IsEmpty()) << language;
        CatHouseController::Show(false);
    }
}

} // namespace
