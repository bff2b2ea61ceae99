/*
 * Runs the title scene from its start to the scene it leads to, with the services around it faked.
 * A test sets up consent, saved preferences or the device's language, starts the game, presses
 * buttons and then asks which scene comes next. An empty name from nextScene means that the title
 * is still showing after the given wait. The lock counter that holds back the start is also tested
 * by itself, without a scene.
 */
#include "core/level_manager.h"
#include "core/progress/data_manager.h"
#include "core/text/text_loader.h"
#include "core/title/data_loader.h"
#include "engine/ui/layout.h"
#include "support/services_test.h"

namespace {

using engine::Button;
using engine::prefs;

class TitleTest : public ServicesTest {
protected:
    // What is running is stopped first, because saved values and the device's language must be in
    // place before the title reads them.
    TitleTest() { stop(); }

    /// Starts with other languages than the game's own.
    void startOffering(const std::string& styles) {
        // The change is made inside the start, so the data is altered before the title uses it.
        // The cut runs from the key of the list to the end of the line with the last "lanKey:", so
        // that line has to be the end of the list in the file.
        start([&] {
            const std::string real(engine::assets().text("data/game.yaml"));
            const auto from = real.find("textBoxObjSettings:");
            const auto to = real.find("\n", real.rfind("lanKey:"));
            engine::assets().provide("data/game.yaml",
                                     real.substr(0, from) + "textBoxObjSettings: " + styles + real.substr(to));
        });
    }
};

// The locks are a balance that may go below zero: one lock and two unlocks make -1, so Start opens
// nothing. Two more locks and an unlock bring it back to exactly 0, and the callback runs. The
// last round reaches 0 again but must not run it twice.
TEST(TasksCallback, OpensOnceWhenStartedWithExactlyNoLock) {
    int opened = 0;
    TasksCallback gate([&] { ++opened; });
    gate.SetLock();
    gate.Unlock();
    gate.Unlock();
    gate.Start();
    EXPECT_EQ(opened, 0);
    gate.SetLock();
    gate.SetLock();
    gate.Unlock();
    EXPECT_TRUE(gate.IsFinished());
    gate.SetLock();
    gate.Unlock();
    gate.Start();
    EXPECT_EQ(opened, 1);
}

TEST_F(TitleTest, WaitsForConsentThenStartsAfterItsFade) {
    consent.answers = false;
    games.signsInSilently = true;
    start();
    stepSeconds(1);
    // Neither a click nor the jump button may get past the title while consent is pending, and
    // nobody is signed in until then.
    click("StartButton");
    tap(Button::Jump);
    EXPECT_EQ(nextScene(2), "");
    EXPECT_FALSE(games.signedIn);

    consent.endUpdate(std::nullopt);
    step(10);
    EXPECT_TRUE(games.signedIn);
    EXPECT_EQ(engine::device().targetFrameRate, 60);
    click("StartButton");
    // The fade takes between 0.7 and 0.9 seconds. The game counts as started, and the first play
    // as over, only when the level has come, not at the click.
    EXPECT_EQ(nextScene(0.7f), "");
    EXPECT_FALSE(DataManager::gameStarted);
    EXPECT_TRUE(LevelManager::FirstPlay());
    EXPECT_EQ(nextScene(0.2f), "level1-1");
    EXPECT_TRUE(DataManager::gameStarted);
    EXPECT_FALSE(LevelManager::FirstPlay());
}

TEST_F(TitleTest, LeadsToChapterSelectOnceTheGameHasBeenPlayed) {
    for (const char* key : {"firstOpen", "level1-1"}) {
        start([&] { prefs().setInt(key, 1); });
        step(10);
        tap(Button::Jump);
        EXPECT_EQ(nextScene(), "selectList") << key;
    }
}

TEST_F(TitleTest, ThePadsStartBeginsTheGame) {
    start();
    step(10);
    tap(Button::Start);
    EXPECT_EQ(nextScene(), "level1-1");
    EXPECT_FALSE(engine::device().quitting());
}

TEST_F(TitleTest, TheBackKeyQuitsEvenWhileLoading) {
    consent.answers = false;
    start();
    tap(Button::Cancel);
    EXPECT_TRUE(engine::device().quitting());
}

TEST_F(TitleTest, TheStoredLanguageBeatsTheDevicesWhichBeatsEnglish) {
    const struct {
        const char *stored, *device, *chosen, *settings;
    } cases[]{{"", "es", "es", "Ajustes"}, {"ru", "es", "ru", "Настройки"}, {"", "ja", "en", "Settings"}};
    // An empty stored value means that nothing was saved. Japanese isn't on offer, so the third
    // case falls back to English. The choice is also written to the preferences, whichever way it
    // was made.
    for (const auto& one : cases) {
        start([&] {
            if (*one.stored) prefs().setString("language", one.stored);
            engine::device().language = one.device;
        });
        step(5);
        EXPECT_EQ(prefs().getString("language"), one.chosen);
        EXPECT_EQ(TextLoader::getText("menu_settings"), one.settings);
    }
}

TEST_F(TitleTest, AsksForTheLanguageWhenTheDevicesStyleHasNoKey) {
    // The style that applies to an English system names no language, so the player has to choose.
    // The five styles with a key give five buttons, and three rows of them need two columns.
    startOffering("[{applySystemLanguages: [en]}, {lanKey: en}, {lanKey: es}, {lanKey: ru}, {lanKey: a}, {lanKey: b}]");
    stepSeconds(1);
    tap(Button::Jump);
    // The jump button must not start the game behind the open question.
    EXPECT_EQ(nextScene(1), "");
    EXPECT_EQ(component<engine::ui::GridLayout>("languages").columns, 2) << "five buttons in three rows";

    click("language-ru");
    step(10);
    EXPECT_EQ(prefs().getString("language"), "ru");
    click("StartButton");
    EXPECT_EQ(nextScene(), "level1-1");
}

} // namespace
