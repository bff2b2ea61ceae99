/*
 * Plays the whole game with its local services, once with answers that come a fixed number of
 * frames later and once with answers from other threads. A test calls start(), which launches the
 * game on the temporary folder and lets the first answers arrive, then works it with keys and
 * clicks. Starting again uses the same folder, so whatever the earlier run stored is found by the
 * next one. After a request, settle() must run before its result is checked.
 */
#include "ads/ad_provider.h"
#include "ads/ump_manager.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/progress/data_setter.h"
#include "core/root_game_manager.h"
#include "engine/storage/disk.h"
#include "engine/storage/files.h"
#include "sdk/local/local_services.h"
#include "sdk/local/screens/ad_card.h"
#include "sdk/local/screens/consent_form.h"
#include "services/social_manager.h"
#include "support/game_test.h"
#include "world/goals/check_point.h"

namespace fs = std::filesystem;
using namespace sdk::local;
using engine::Button;
using engine::prefs;

namespace {

constexpr auto kLevel = "map: |\n  .C..A...\n  ########\nlegend: {A: {template: ad-checkpoint}}";

enum class Answers { AfterFrames, FromThreads };

/// The real game with the services that it ships with.
class LocalServicesTest : public GameTest, public testing::WithParamInterface<Answers> {
protected:
    // Ends the game before the folder is deleted, since the members of this class are destroyed
    // before those of its base.
    ~LocalServicesTest() override { running.reset(); }

    // The given function runs from the hook that may replace services, so it acts during the
    // launch and sees the store before the game has settled.
    void start(const std::function<void()>& prepare = [] {}) {
        const engine::EngineOptions options = defaultOptions(folder.path);
        ServiceOptions services{.replace = [&](sdk::Services&) { prepare(); }};
        if (GetParam() == Answers::AfterFrames) services.delayFrames = ServiceOptions::kRepeatableDelay;
        launch(options, services);
        settle();
    }

    /// Frames run far faster here than on a screen, so the other thread is given time to keep up.
    void settle(int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            step();
            // Waiting for the disk in each frame keeps file work from falling behind the frames.
            engine::disk().finish();
        }
    }

    template <class T>
    static bool onScreen() {
        return !engine::stage().findAll<T>().empty();
    }

    // Ends with the offer open and the game's time stopped. A failed assertion leaves this helper
    // but not the test that called it.
    void openOffer() {
        start();
        passTitle();
        loadLevel(kLevel, "level2-1");
        runTo(4.5f);
        EXPECT_TRUE(object("hint").active());
        tap(Button::Active);
        step();
        ASSERT_EQ(engine::clock().timeScale(), 0);
    }

    TemporaryFolder folder;
};

// The names go by position, so they must follow the order of the values.
INSTANTIATE_TEST_SUITE_P(Answers, LocalServicesTest, testing::Values(Answers::AfterFrames, Answers::FromThreads),
                         [](const auto& which) { return which.index == 0 ? "AfterFrames" : "FromThreads"; });

TEST_P(LocalServicesTest, TheFourthDeathShowsTheCardAndTheLevelResetsAfterIt) {
    // Both kinds of card are tried on one folder. The count of watched ads is 1 after each round,
    // so it starts afresh with each launch.
    for (const int inRussia : {0, 1}) {
        start([&] { prefs().setInt("ip_country_ru", inRussia); });
        passTitle();
        loadLevel(kLevel, "level2-1");
        // Three deaths reload the level with no card between; the fourth has to bring the card up
        // before any reset.
        for (int death = 1; death <= 3; ++death) {
            cat().die(true, "Trap");
            ASSERT_EQ(nextScene(), "level2-1");
            step(5);
        }
        cat().die(true, "Trap");
        ASSERT_TRUE(stepUntil(onScreen<AdCard>));

        // Too early to close it, and the key doesn't get through to pause the game either.
        stepSeconds(0.8f);
        tap(Button::Cancel);
        EXPECT_EQ(nextScene(3), "");
        EXPECT_EQ(engine::clock().timeScale(), 1);

        // One card is closed with its button and the other with a key. The level resets after
        // that, which is why the cat is alive again below.
        inRussia ? click("close-ad") : tap(Button::Jump);
        settle();
        EXPECT_FALSE(onScreen<AdCard>());
        EXPECT_FALSE(cat().isDead);
        EXPECT_EQ(GameManager::adWatched, 1);
    }
}

TEST_P(LocalServicesTest, AnAdCheckpointIsWonByACardThatIsWatchedToItsEnd) {
    openOffer();
    tap(Button::Jump);
    settle(170);
    ASSERT_TRUE(onScreen<AdCard>());
    tap(Button::Jump);
    // The card has been closed but its answer is still on the way, so the checkpoint is not won
    // until the frames below have passed.
    EXPECT_FALSE(CheckPoint::currentCheckPoint);
    settle();
    EXPECT_EQ(CheckPoint::state, CheckPoint::AdCheckPointState::AdActive);

    // The height is compared exactly, so even the start of a jump would fail the test.
    const float height = cat().position().y;
    tap(Button::Jump);
    settle(10);
    EXPECT_FALSE(onScreen<AdCard>());
    EXPECT_EQ(engine::clock().timeScale(), 1);
    EXPECT_EQ(cat().position().y, height) << "the keys that worked the panel and the card reached the cat";
}

TEST_P(LocalServicesTest, ACardThatIsClosedEarlyWinsNothing) {
    openOffer();
    click("watch-video");
    settle(90);
    click("close-ad");
    // Runs past the 170 frames after which the card in the test above can be finished, so a reward
    // that came late would show.
    settle(200);
    EXPECT_FALSE(CheckPoint::currentCheckPoint);
    EXPECT_EQ(engine::clock().timeScale(), 1);
}

TEST_P(LocalServicesTest, TheConsentFormWaitsForAnAnswerWhichIsKeptUntilTheDataAreCleared) {
    // Passed to each start, because the setting has to be in place for every launch.
    const auto require = [] { engine::assets().provide("data/settings.yaml", "consentRequired: true"); };
    const auto consent = [] { return RootGameManager::_instance->UmpManager(); };
    start(require);
    // Neither key may answer the form or quit the game, and twelve seconds of waiting may not
    // count as an answer.
    tap(Button::Cancel);
    tap(Button::Jump);
    stepSeconds(12);
    ASSERT_TRUE(onScreen<ConsentForm>());
    EXPECT_FALSE(consent()->Initialized() || engine::device().quitting());

    click("allow");
    settle();
    EXPECT_TRUE(consent()->CanRequestAds() && consent()->HasUserConsentForMediation());
    start(require);
    EXPECT_TRUE(consent()->CanRequestAds() && consent()->HasUserConsentForMediation());

    // Clearing the data forgets the consent, so the form comes back. This time the keys pick the
    // refusal, which still allows ads but not mediation, and the last start shows that a refusal
    // is kept too.
    DataSetter::clearData();
    start(require);
    tap(Button::Left);
    tap(Button::Active);
    start(require);
    EXPECT_TRUE(consent()->CanRequestAds());
    EXPECT_FALSE(consent()->HasUserConsentForMediation());
}

TEST_P(LocalServicesTest, TheSaveThatQuittingStartsBringsProgressBackToAnEmptyStore) {
    start();
    passTitle();
    prefs().setInt("level1-15", 1);
    prefs().setInt("currentBox", 6);
    // Requests of every kind are in flight when the game quits.
    RootGameManager::_instance->AdProvider()->ShowRewardBasedVideo();
    SocialManager::ReportProgress("collect-fish-1", 60);
    running.reset();

    // With the preferences and their backup both gone, the cloud copy is the one source left for
    // the progress.
    for (const char* file : {"preferences.json", "preferences.json.bak"}) fs::remove(folder.path / file);
    // The check runs during the launch, before the restore, and proves that the local store really
    // was empty.
    start([] { EXPECT_TRUE(LevelManager::FirstPlay()); });
    EXPECT_EQ(prefs().getInt("currentBox"), 6);
    // Winning level1-15, the last level of the first chapter, opens the second.
    EXPECT_EQ(LevelManager::LastChapter(), 2);
}

TEST_P(LocalServicesTest, ATimeThatIsNotANumberSpoilsNoCloudSave) {
    // Stored so by an older game, whose saves then spoilt the cloud copy.
    engine::replaceFile(folder.path / "preferences.json",
                        R"({"ints": {"firstOpen": 1, "currentBox": 6}, "floats": {"playTime": "nan"}, "texts": {}})");
    // JSON has no NaN, and the library writes null in its place, so this is how such a played time
    // looks once stored.
    engine::replaceFile(folder.path / "cloud/default_save_data.save", "{\"playedTime\":null}\n{}");
    // The first run puts the damaged save aside. If the second wrote a bad one again, another
    // damaged file would appear in the list below.
    for (int run = 0; run < 2; ++run) {
        start();
        passTitle();
        running.reset();
    }
    std::set<std::string> cloud;
    for (const auto& entry : fs::directory_iterator(folder.path / "cloud")) cloud.insert(entry.path().filename());
    EXPECT_THAT(cloud, testing::ElementsAre("default_save_data.save", "default_save_data.save.damaged-1"));

    for (const char* file : {"preferences.json", "preferences.json.bak"}) fs::remove(folder.path / file);
    start();
    EXPECT_EQ(prefs().getInt("currentBox"), 6);
    // A comparison with NaN is false, so this also proves that the time has become a number.
    EXPECT_GT(prefs().getFloat("playTime"), 0);
}

TEST_P(LocalServicesTest, TheProfileListsTheBestPercentagesThatItWasEverTold) {
    start();
    // The lower figure comes second and must not replace the 60. The restart then shows that the
    // best figure was stored.
    SocialManager::ReportProgress("complete-chapter-1", 60);
    SocialManager::ReportProgress("complete-chapter-1", 20);
    SocialManager::ReportProgress("complete-game", 100);
    start();
    SocialManager::ShowAchievementsUI();
    const engine::Object& list = object("achievement-list");
    EXPECT_EQ(list.find("percent")->get<engine::ui::Text>()->text, "60%");
    EXPECT_EQ(list.find("count")->get<engine::ui::Text>()->text, "1 / 22");
    // The count still includes the hidden ones: 22 in all, less three, leaves 19 rows.
    EXPECT_EQ(list.find("rows")->childCount(), 19u) << "the three postcards are still a secret";

    tap(Button::Cancel);
    EXPECT_FALSE(onScreen<AchievementList>() || engine::device().quitting());
}

} // namespace
