/*
 * Plays the level view as a player would, by clicks, swipes and the back key, and reads the
 * outcome from the stage, the prefs and the managers. The fixture starts the game and gets past
 * the title; a test then writes the progress it needs, calls enter() to build the pages, and acts
 * on them. That order matters, because the pages are expected to reflect what was stored before
 * they were built. ItemManager, LevelManager and MeunManager are reached through static state, so
 * a test that enters more than once resets or restarts what it relies on.
 */
#include "core/audio/sound_manager.h"
#include "core/level_manager.h"
#include "core/progress/item_manager.h"
#include "core/title/data_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/services_test.h"
#include "support/text_fit.h"
#include "ui/menu/chapter_select.h"
#include "ui/menu/meun_manager.h"

namespace {

using engine::Button;
using engine::Phase;
using engine::prefs;
using engine::Vec2;
using engine::ui::screenRectOf;
using testing::ElementsAre;
using Window = MeunManager::Window;

class MenuTest : public ServicesTest {
protected:
    // Stops short of the level view, so that a test's body can still store progress before
    // enter().
    MenuTest() { restart(); }

    // The hook is handed to start(), ahead of passTitle(), for settings that the game needs from
    // its beginning.
    void restart(const std::function<void()>& prepare = [] {}) {
        start(prepare);
        passTitle();
    }
    void enter() {
        LevelManager::ToLevelView();
        step(2);
    }
    /// Clicks, and lets what slides come to rest.
    void choose(std::string_view name) {
        click(name);
        stepSeconds(1);
    }
    // The pointer travels ten times the given step and is released where the last move left it: 30
    // pixels a frame end 300 pixels to the right. The second afterwards lets the pages settle.
    void swipe(Vec2 from, float pixelsAFrame) {
        constexpr int kMouse = engine::PointerEvent::kMouse;
        touch(kMouse, Phase::Began, from);
        for (int frame = 0; frame < 10; ++frame) touch(kMouse, Phase::Moved, from += Vec2(pixelsAFrame, 0));
        touch(kMouse, Phase::Ended, from);
        stepSeconds(1);
    }

    static MeunManager& menu() { return *MeunManager::_instance; }
    static Vec2 middleOf(std::string_view name) { return screenRectOf(object(name)).centre(); }
    // Judged by the middle of the object, so something that has slid past the edge counts as gone
    // even while it is still active.
    static bool onScreen(std::string_view name) {
        const Vec2 screen = engine::device().screenSize;
        return object(name).active() && engine::Rect{0, 0, screen.x, screen.y}.contains(middleOf(name));
    }
    static const std::string& textOf(std::string_view name) { return component<engine::ui::Text>(name).text; }
};

TEST_F(MenuTest, ALevelOpensWhenTheOneBeforeIsWonAndShowsItsFish) {
    // Four levels won open the fifth as well, hence level <= 5 below.
    for (int level = 1; level <= 4; ++level) prefs().setInt(LevelManager::getLevelName(1, level), 1);
    ItemManager::_instance->addBox("level1-2");
    enter();
    // The pages exist already after enter(), so this is a second load. The exact child counts
    // below would show anything left over from the first: each button holds its number, and level
    // 2 also the mark of its fish.
    ChapterSelect::_instance->loadChapters();
    step();
    for (int level = 1; level <= 15; ++level) {
        const std::string name = LevelManager::getLevelName(1, level);
        EXPECT_EQ(component<engine::ui::Button>(name).interactable, level <= 5) << name;
        EXPECT_EQ(object(name).childCount(), level == 2 ? 2u : 1u) << name;
    }
    EXPECT_EQ(textOf("level1-5/number"), "5");
    EXPECT_EQ(textOf("fish-count"), "1");
    EXPECT_FALSE(object("NextChapterButton").active());
    EXPECT_FALSE(object("level2-1").active());

    // Level 6 is still closed, so its click must ask for no scene, while the open level 3 has to
    // load.
    click("level1-6");
    EXPECT_EQ(nextScene(0.2f), "");
    click("level1-3");
    step();
    EXPECT_EQ(engine::scenes().activeName(), "level1-3");
}

TEST_F(MenuTest, FastSwipesAndArrowsTurnThePagesOnAnyScreen) {
    prefs().setInt("lastChapter", 3);
    for (const Vec2 screen : {Vec2(1920, 1080), Vec2(2560, 1080)}) {
        engine::device().screenSize = screen;
        // The first round ends on chapter 1, but the second again expects to enter on chapter 3.
        LevelManager::Reset();
        enter();
        // The width follows the screen: 1920 / 2.4 = 800, and 2560 / 2.4 is about 1066.7.
        EXPECT_NEAR(ChapterSelect::_instance->chapterWidth, screen.x / 2.4f, 0.01);
        EXPECT_TRUE(onScreen("level3-1"));
        swipe(screen / 2.f, -30);
        EXPECT_EQ(LevelManager::currentChapter, 3);
        choose("PreviousChapterButton");
        // 4 pixels a frame are too slow to turn a page, so page 2 (child 1, counted from 0) must
        // slide back to the middle. The next swipe, at 7, is fast enough.
        swipe(screen / 2.f, 4);
        EXPECT_EQ(LevelManager::currentChapter, 2);
        EXPECT_NEAR(screenRectOf(*object("pages").child(1)).centre().x, screen.x / 2, 0.01);
        // It begins and ends on a level's button.
        swipe(middleOf("level2-1") - Vec2(30, 0), 7);
        // A level opened by the swipe would have replaced the scene that the checks below look
        // into, so the test stops here if that happens.
        ASSERT_EQ(engine::scenes().activeName(), "selectList");
        EXPECT_TRUE(onScreen("level1-1"));
        EXPECT_FALSE(object("PreviousChapterButton").active());
    }
}

TEST_F(MenuTest, EveryWindowTakesThePagesPlaceUntilItsButtonOrTheBackKey) {
    prefs().setInt("lastChapter", 2);
    enter();
    for (const std::string window : {"Skins", "Collection", "Settings"}) {
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(window);
            const std::string close = "Close" + window + "Button";
            choose(window + "Button");
            for (const char* name : {"CloseSkinsButton", "CloseCollectionButton", "CloseSettingsButton", "level2-1"})
                EXPECT_EQ(onScreen(name), name == close) << name;
            // A swipe to the right would turn to chapter 1 if it reached the pages behind the
            // window. That level2-1 is back on screen after closing shows that it did not.
            swipe({20, 20}, 30);
            // The key must close the window and do no more, which is why the quit popup is checked
            // below.
            byKey ? tap(Button::Cancel) : click(close);
            stepSeconds(1);
            EXPECT_TRUE(menu().noWindow());
            EXPECT_TRUE(onScreen("level2-1"));
            EXPECT_FALSE(onScreen(close) || onScreen("quit-popup"));
        }
    }
}

TEST_F(MenuTest, TheQuitPopupAnswersTheBackKeyAndShieldsThePages) {
    prefs().setInt("lastChapter", 2);
    enter();
    tap(Button::Cancel);
    // With the popup up, a level, the settings and a swipe are tried in turn. If one of them got
    // through, level2-1 would no longer be on screen.
    choose("level2-1");
    choose("SettingsButton");
    swipe({20, 20}, 30);
    EXPECT_TRUE(onScreen("quit-popup") && onScreen("level2-1"));
    // The key works as a toggle: this press closes the popup and the next one opens it again for
    // StayButton.
    tap(Button::Cancel);
    EXPECT_FALSE(onScreen("quit-popup"));
    tap(Button::Cancel);
    choose("StayButton");
    EXPECT_FALSE(onScreen("quit-popup") || engine::device().quitting());
    tap(Button::Cancel);
    click("QuitGameButton");
    EXPECT_TRUE(engine::device().quitting());
}

TEST_F(MenuTest, DialogsShieldTheSettingsAndGoWithThem) {
    enter();
    const std::pair<const char*, const char*> dialogs[]{
        {"LanguageButton", "language-panel"}, {"ClearDataButton", "clear-panel"}, {"GameServicesButton", "popup"}};
    for (const auto& [button, dialog] : dialogs) {
        choose("SettingsButton");
        choose(button);
        EXPECT_TRUE(engine::stage().find(dialog)) << dialog;
        // The dialog lies over this button, so the click must leave the settings open. The single
        // press of the back key below then has to remove the dialog and the settings together.
        choose("CloseSettingsButton");
        EXPECT_EQ(menu().windowType, Window::setting) << dialog;
        tap(Button::Cancel);
        stepSeconds(1);
        EXPECT_FALSE(engine::stage().find(dialog)) << dialog;
        EXPECT_TRUE(menu().showsChapters());
    }
}

TEST_F(MenuTest, TheSwitchesStoreAndShowTheirState) {
    enter();
    choose("SettingsButton");
    const struct {
        std::string button, key, icon;
        // The number stored by the first click. Music and sound go to 0, but buttonMode goes to 1,
        // and the second click stores 1 - off. The default of -1 tells a stored 0 from a key that
        // was never written.
        int off;
    } cases[]{{"MusicButton", "musicOn", "music", 0},
              {"SoundButton", "soundOn", "sound", 0},
              {"ControlsButton", "buttonMode", "controls", 1}};
    for (const auto& [button, key, icon, off] : cases) {
        const auto& image = component<engine::ui::Image>(button + "/icon");
        click(button);
        EXPECT_EQ(prefs().getInt(key, -1), off) << key;
        // Sprites are compared by address, so this relies on assets() giving the same object for a
        // name each time.
        EXPECT_EQ(image.sprite, &engine::assets().get<engine::Sprite>("ui/icons/" + icon + "-off"));
        click(button);
        EXPECT_EQ(prefs().getInt(key, -1), 1 - off) << key;
        EXPECT_EQ(image.sprite, &engine::assets().get<engine::Sprite>("ui/icons/" + icon));
    }
}

TEST_F(MenuTest, ClearingCountsDownThenLeavesOnlyTheLanguageAndNoCloudSave) {
    games.signedIn = true;
    ItemManager::_instance->addBox("level1-1");
    prefs().setInt("lastChapter", 2);
    enter();
    choose("SettingsButton");
    click("MusicButton");
    click("SoundButton");
    click("ClearDataButton");
    // Each round tries to confirm too early, which must start nothing, and then lets the text
    // count one lower. Only when the text is empty, after the fifth round, does the confirmation
    // count.
    for (const char* second : {"5", "4", "3", "2", "1"}) {
        EXPECT_THAT(textOf("clear-timer"), testing::EndsWith(second));
        click("ConfirmClearButton");
        ASSERT_TRUE(menu().allowToControl);
        step(59);
    }
    EXPECT_EQ(textOf("clear-timer"), "");

    // Put there just before the confirmation, so that the empty bytes at the end show that
    // clearing reached the cloud save too.
    games.bytes = "{}";
    click("ConfirmClearButton");
    stepSeconds(1);
    EXPECT_EQ(engine::scenes().activeName(), "Menu");
    EXPECT_EQ(prefs().getString("language"), "en");
    EXPECT_TRUE(LevelManager::CompletelyFirstPlay());
    EXPECT_EQ(prefs().getInt("lastChapter") + ItemManager::_instance->currentBox, 0);
    EXPECT_EQ(LevelManager::currentChapter, -1);
    // Both were switched off above, so finding them on shows that the stored switches went as
    // well.
    EXPECT_TRUE(SoundManager::_instance->musicOn && SoundManager::_instance->CanPlaySound());
    EXPECT_EQ(games.bytes, "");
}

TEST_F(MenuTest, AfterAChangeOfLanguageTheOldMenuIgnoresItsButtons) {
    enter();
    menu().ChangeLanguage("es");
    // No frame passes between these calls, so the old menu is still there to receive them. The
    // first change has to win: the label reads "Gatos", in Spanish, and neither the settings nor
    // the clearing may start.
    menu().ChangeLanguage("ru");
    menu().openSettingMeun(true);
    menu().clearBtnFunction(true);
    EXPECT_TRUE(menu().noWindow());
    EXPECT_EQ(nextScene(), "selectList");
    EXPECT_EQ(textOf("SkinsButton/label"), "Gatos");
}

TEST_F(MenuTest, OnlyAnHttpsAddressHasAButtonAndOpens) {
    enter();
    EXPECT_FALSE(object("PrivacyButton").activeSelf() || object("WebsiteButton").activeSelf());

    // Each address breaks the rule in its own way: two have another scheme, two have no host, and
    // one has a space in it.
    for (const char* unsafe : {"http://a.invalid", "file:///etc", "https://", "https:///a", "https://a.invalid b"}) {
        std::vector<std::string> opened;
        // The openPage hook keeps a reference to this list, which lives for one round, so each
        // round restarts with a new hook.
        restart([&] {
            provideSettings(fmt::format("privacyPage: https://a.invalid/p\nmarketplacePage: '{}'", unsafe));
            engine::device().openPage = [&](const std::string& address) { opened.push_back(address); };
        });
        enter();
        choose("SettingsButton");
        click("PrivacyButton");
        // Called directly because its button is inactive. The list must then hold the privacy page
        // alone.
        menu().GoNFTWebsite();
        EXPECT_FALSE(object("WebsiteButton").activeSelf()) << unsafe;
        EXPECT_THAT(opened, ElementsAre("https://a.invalid/p"));
    }
}

TEST_F(MenuTest, AllTextsFitInEveryLanguage) {
    prefs().setInt("lastChapter", 3);
    for (const char* language : {"en", "es", "ru"}) {
        DataLoader::changeLan(language, true);
        LevelManager::goMenu();
        step(10);
        EXPECT_THAT(overflowingTexts(), ElementsAre()) << language;

        enter();
        // These start out inactive, so they are switched on together to have their texts measured
        // too.
        for (const char* hidden : {"language-panel", "clear-panel", "quit-popup", "PrivacyButton", "WebsiteButton"})
            object(hidden).setActive(true);
        step();
        EXPECT_THAT(overflowingTexts(), ElementsAre()) << language;
    }
}

} // namespace
