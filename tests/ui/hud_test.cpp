/*
 * Plays short levels to test what lies over the game: the pause menu, the covers, the touch
 * controls with their layout editor, the level title, the fish box and popups. Tests start with
 * enterLevel(), and those about the layout go on through openEditor(), which passes through the
 * pause menu and so leaves the game frozen. A pause is read from the clock's time scale, while
 * stepSeconds() keeps frames coming even then. Settings that a level reads as it starts, such as
 * touch, language and stored layouts, are set before it is entered.
 */
#include "core/audio/sound_manager.h"
#include "core/level_manager.h"
#include "core/text/text_loader.h"
#include "core/title/data_loader.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/game_test.h"
#include "support/heard_sounds.h"
#include "support/text_fit.h"
#include "ui/hud/ui_manager.h"
#include "ui/popup_message.h"

namespace {

using engine::Button;
using engine::Phase;
using engine::Vec2;
using namespace engine::ui;
using Cover = UIManager::CoverAni;

class HudTest : public GameTest {
protected:
    /// A floor to run on, once the opening fade is over.
    void enterLevel(const std::string& name = "level1-7") {
        loadLevel("map: |\n  ...C..........\n  ##############", name);
        stepSeconds(1);
    }

    void openEditor() {
        // The editor is reached only through the pause menu, and both have to open while game time
        // stands still.
        for (const char* button : {"PauseButton", "LayoutButton"}) {
            click(button);
            stepSeconds(0.3f);
        }
    }

    static UIManager& hud() { return *UIManager::_instance; }
    static bool frozen() { return engine::clock().timeScale() == 0; }
    // This is in screen pixels, while xOf() gives canvas units from the button's anchor.
    static Vec2 middleOf(const char* name) { return screenRectOf(object(name)).centre(); }
    static std::string spriteOf(const char* name) { return component<Image>(name).sprite->name; }
    static float xOf(const char* name) { return component<RectTransform>(name).anchoredPosition.x; }
};

TEST_F(HudTest, ThePauseMenuStopsTheGameSwitchesTheMusicAndLeavesTheLevel) {
    enterLevel();
    // Without a touch screen the buttons on it stay hidden.
    EXPECT_FALSE(object("JumpButton").active());
    tap(Button::Cancel);
    const float x = cat().position().x;
    hold(Button::Right, 20);
    EXPECT_EQ(cat().position().x, x);

    HeardSounds heard;
    click("MusicButton");
    // Switching the music must be heard as one click and nothing else.
    EXPECT_THAT(heard.take(), testing::ElementsAre(testing::HasSubstr("click")));
    EXPECT_FALSE(SoundManager::MusicOn());
    EXPECT_EQ(spriteOf("MusicButton/icon"), "ui/icons/music-off");
    click("ResumeButton");
    hold(Button::Right, 20);
    EXPECT_GT(cat().position().x, x);

    click("PauseButton");
    click("QuitButton");
    EXPECT_EQ(nextScene(), LevelManager::kChapterSelectScene);
    // Time has to run again on leaving, or the next scene would start frozen.
    EXPECT_FALSE(frozen());
}

TEST_F(HudTest, ThePadsStartPausesAndGoesOnAsTheBackKeyDoes) {
    enterLevel();
    tap(Button::Start);
    EXPECT_TRUE(hud().menuOpen() && frozen());
    tap(Button::Start);
    EXPECT_FALSE(hud().menuOpen() || frozen());
}

TEST_F(HudTest, TheMenuDoesNotOpenByItselfOverWhateverHasTheScreen) {
    enterLevel();
    // Each case takes the screen when given true and hands it back when given false. The top panel
    // works the other way round, since there it is hiding the panel that counts as taken.
    const std::function<void(bool)> cases[]{
        [](bool on) { hud().whiteLightActive(on ? Cover::fadeIn : Cover::fadeOut); },
        [](bool on) { hud().blackLightActive(on ? Cover::fadeIn : Cover::fadeOut); },
        [](bool on) { hud().movieBarActive(on ? Cover::fadeIn : Cover::fadeOut); },
        [](bool on) { hud().showTopPanel(!on); },
        [](bool on) { hud().showCollection(on, nullptr); },
    };
    for (const auto& take : cases) {
        for (const bool taken : {true, false}) {
            take(taken);
            stepSeconds(1);
            // Losing the focus is what opens the menu by itself, and it may do so only when
            // nothing has the screen.
            running->setFocused(false);
            running->setFocused(true);
            EXPECT_EQ(hud().menuOpen(), !taken) << "case " << &take - cases;
        }
        // The round with the screen free has left the menu open; closing it lets the next case
        // start unpaused.
        tap(Button::Cancel);
        EXPECT_FALSE(frozen());
    }
}

TEST_F(HudTest, APauseOutlastsEffectsOnRealTimeAndTheWhiteCoverClearsMeanwhile) {
    enterLevel();
    hud().whiteLightActive(Cover::flash);
    click("PauseButton");
    EXPECT_TRUE(component<RawImage>("white-cover/sheet").enabled());
    // This stands for an effect that puts the time scale back when it ends. The pause has to set
    // it to zero again.
    engine::clock().setTimeScale(1);
    stepSeconds(1);
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(component<RawImage>("white-cover/sheet").enabled());
}

TEST_F(HudTest, PausingAtAnyMomentOfADeathNeverLeavesTheGameFrozen) {
    enterLevel();
    // The moments tried are 0, 12, 24 and so on to 84 frames after the death, and then every
    // single one up to 99.
    for (int frames = 0; frames < 100; frames += frames < 84 ? 12 : 1) {
        const int scenes = engine::scenes().entered();
        cat().die(true, "Test");
        step(frames);
        click("PauseButton");
        step(20);
        // The press may have come too late to open the menu, so it is closed only if it is there.
        if (hud().menuOpen()) click("ResumeButton");
        // A count that grows shows that the level was really entered again, which its name alone
        // could not.
        ASSERT_TRUE(stepUntil([&] { return engine::scenes().entered() > scenes; })) << frames;
        stepSeconds(1);
        ASSERT_FALSE(frozen() || cat().gamePaused) << frames;
    }
}

TEST_F(HudTest, TwoFingersRunAndJumpEvenWithTheControlsHidden) {
    engine::device().touch = true;
    // Mode 1 makes the controls invisible, yet their places have to go on taking touches.
    engine::prefs().setInt("buttonMode", 1);
    enterLevel();
    EXPECT_EQ(component<CanvasGroup>("controls").alpha(), 0);

    const Vec2 start = cat().xy();
    touch(0, Phase::Began, middleOf("RightButton"));
    touch(1, Phase::Began, middleOf("JumpButton"));
    step(15);
    EXPECT_GT(cat().xy().x, start.x + 0.1f);
    EXPECT_GT(cat().xy().y, start.y + 0.3f);
    // One finger lifts while the other stays, so only the right button's face may still look
    // pressed.
    touch(1, Phase::Ended, middleOf("JumpButton"));
    EXPECT_EQ(spriteOf("right-face"), "ui/hud/right-down");
    EXPECT_EQ(spriteOf("jump-face"), "ui/hud/jump");

    click("PauseButton");
    click("ControlsButton");
    EXPECT_EQ(engine::prefs().getInt("buttonMode", -1), 0);
    EXPECT_EQ(component<CanvasGroup>("controls").alpha(), 1);
    // Hiding the buttons from code works whatever the stored mode is, here 0, which shows them.
    hud().showButton(false);
    EXPECT_EQ(component<CanvasGroup>("controls").alpha(), 0);
}

TEST_F(HudTest, TheLayoutEditorSlidesStoresAndResetsTheButtonsInUse) {
    engine::device().touch = true;
    enterLevel();
    // With the active button out of use, the editor gives it no handle and must store no place for
    // it.
    hud().showActiveButton(false, false);
    const Vec2 home = component<RectTransform>("RightButton").anchoredPosition;
    openEditor();
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(object("active-handle").active());

    const Vec2 grip = middleOf("right-handle");
    touch(0, Phase::Began, grip);
    // 900 pixels would be over 560 units, so the button is stopped at its limit of 350.
    touch(0, Phase::Moved, grip + Vec2(900, 0));
    EXPECT_EQ(xOf("RightButton"), 350);
    touch(0, Phase::Ended, grip + Vec2(64, 200));
    // The place is counted from where the grip began, so the stop at the limit leaves no trace: 64
    // pixels make 40 units, and the 200 sideways to the slide are ignored.
    EXPECT_EQ(component<RectTransform>("RightButton").anchoredPosition, home + Vec2(40, 0)); // 1.6 pixels a unit

    // This goes back one stage only, from the editor to the pause menu, and the new place is
    // stored by then.
    tap(Button::Cancel);
    EXPECT_TRUE(hud().menuOpen());
    EXPECT_FALSE(object("layout-editor").active());
    EXPECT_FALSE(engine::prefs().has("Setting_ButtonAdjust_active"));

    enterLevel("level1-8");
    // A level entered afresh has to take up the stored place.
    EXPECT_EQ(xOf("RightButton"), home.x + 40);
    openEditor();
    click("ResetLayoutButton");
    EXPECT_EQ(xOf("RightButton"), home.x);
    // A reset stores the home place rather than removing the entry.
    EXPECT_EQ(engine::prefs().getFloat("Setting_ButtonAdjust_right"), home.x);
}

TEST_F(HudTest, TheLevelTitleShowsWhenTheLevelStoryIsOverAndNotAfterADeath) {
    engine::assets().provide("text/story_en.txt", "1-7:\ncat|Miaow;");
    // The reload is needed for the story text provided above to replace what was loaded.
    TextLoader::LoadText(true);
    const auto banner = [] { return component<engine::Animator>("banner").stateName(); };
    enterLevel();
    EXPECT_EQ(banner(), "hidden");
    // The story is one line long, so a single press ends it and the title may show.
    tap(Button::Jump);
    step();
    EXPECT_EQ(banner(), "gamelevel");
    EXPECT_EQ(component<Text>("banner-title").text, TextLoader::getText("1-7"));
    // The title has to be gone by itself before the death, or the last check would prove nothing.
    stepSeconds(5);

    cat().die(true, "Trap");
    ASSERT_EQ(nextScene(), "level1-7");
    stepSeconds(1);
    EXPECT_EQ(banner(), "hidden");
}

TEST_F(HudTest, AButtonFollowsTheFingerOnAnyScreenButNeverOntoAnother) {
    engine::device().touch = true;
    enterLevel();
    openEditor();
    // The move goes halfway and the release the rest, so the button must follow the release as
    // well.
    const auto drag = [&](const char* handle, float pixels) {
        const Vec2 grip = middleOf(handle);
        touch(0, Phase::Began, grip);
        touch(0, Phase::Moved, grip + Vec2(pixels / 2, 0));
        touch(0, Phase::Ended, grip + Vec2(pixels, 0));
    };

    // The canvas is scaled differently on each screen, but 37 pixels of finger must still be 37
    // pixels of button.
    for (const Vec2 screen : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2560, 1080)}) {
        engine::device().screenSize = screen;
        step();
        const float x = middleOf("RightButton").x;
        drag("right-handle", 37);
        EXPECT_NEAR(middleOf("RightButton").x, x + 37, 0.01f) << screen.x;
        EXPECT_NEAR(middleOf("right-handle").x, x + 37, 0.01f) << screen.x;
        // Dragging back also puts the button where the next screen's check expects to start.
        drag("right-handle", -37);
        EXPECT_NEAR(middleOf("RightButton").x, x, 0.01f) << screen.x;
    }

    hud().showActiveButton(false, false); // a hidden button keeps its place all the same
    const char* const buttons[] = {"LeftButton", "RightButton", "ActiveButton", "JumpButton"};
    const auto overlapping = [&] {
        std::vector<std::string> found;
        for (const char* one : buttons)
            for (const char* other : buttons)
                if (one < other) {
                    const engine::Rect a = screenRectOf(object(one)), b = screenRectOf(object(other));
                    // This is the size of the area both share, negative on an axis where they are
                    // apart. The small allowance lets buttons touch edge to edge.
                    const Vec2 shared = glm::min(a.max(), b.max()) - glm::max(a.min(), b.min());
                    if (shared.x > 0.01f && shared.y > 0.01f) found.push_back(fmt::format("{} on {}", one, other));
                }
        return found;
    };
    for (const float screenWidth : {800.f, 1600.f}) {
        engine::device().screenSize = {screenWidth, 600};
        step();
        for (const char* handle : {"left-handle", "right-handle", "jump-handle", "right-handle", "left-handle"}) {
            // 2000 pixels is more than either screen is wide, so each drag ends against a
            // neighbour or a limit. Handles come up twice because a button moved later can free or
            // close the way for one moved before.
            for (const float pixels : {2000.f, -2000.f, 2000.f}) {
                if (object(handle).active()) drag(handle, pixels);
                EXPECT_THAT(overlapping(), testing::IsEmpty()) << handle << " by " << pixels;
            }
        }
    }
    // The last drag pushed the left button against the right one. Their centres are then one
    // button of 100 units apart, at 4/3 pixels a unit on the 1600 by 600 screen.
    EXPECT_NEAR(middleOf("LeftButton").x + 100 * 4 / 3.f, middleOf("RightButton").x, 0.01f) << "shoulder to shoulder";
}

TEST_F(HudTest, AStackedLayoutFromAnOlderVersionIsTakenApart) {
    engine::device().touch = true;
    // Left and right are stored 20 units apart though a button is 100 wide, and active and jump
    // lie exactly on each other.
    const std::pair<const char*, float> stored[]{{"left", 200}, {"right", 180}, {"active", -62}, {"jump", -62}};
    for (const auto& [button, x] : stored) engine::prefs().setFloat("Setting_ButtonAdjust_" + std::string(button), x);
    enterLevel();
    // The right button goes home, where the left one still lies on it, so that goes home too.
    EXPECT_EQ(xOf("LeftButton"), 62);
    // Home for the right button is 162, only 38 from the stored 200, so the left one has to go to
    // 62 as well, which leaves exactly 100 between them. On the other side moving the active
    // button is enough.
    EXPECT_EQ(xOf("RightButton"), 162);
    EXPECT_EQ(xOf("ActiveButton"), -162);
    EXPECT_EQ(xOf("JumpButton"), -62);
    // The places given up are removed from the preferences, so the next level starts from a layout
    // that fits.
    for (const char* forgotten : {"left", "right", "active"})
        EXPECT_FALSE(engine::prefs().has("Setting_ButtonAdjust_" + std::string(forgotten))) << forgotten;
}

TEST_F(HudTest, TheFishFliesIntoItsBoxButNotDuringAPause) {
    enterLevel();
    hud().getBoxEffect(cat().position());
    // Ten frames bring the fish partway, so the pause catches it in flight.
    step(10);
    tap(Button::Cancel);
    const Vec2 held = middleOf("flying-fish");
    // Twice the time that is enough for the whole flight below, so a fish that ignored the pause
    // would have landed.
    stepSeconds(2);
    EXPECT_EQ(middleOf("flying-fish"), held);
    EXPECT_EQ(spriteOf("boxed-fish"), "ui/hud/fish-empty");

    tap(Button::Cancel);
    stepSeconds(1);
    EXPECT_FALSE(object("flying-fish").active());
    EXPECT_EQ(spriteOf("boxed-fish"), "ui/hud/fish-held");
}

TEST_F(HudTest, APopupKeepsClicksFromTheHudUntilItIsClosed) {
    enterLevel();
    hud().PopupText("pause_title");
    // The reference turns empty when the popup is destroyed, which the last check relies on.
    const engine::Ref<PopupMessage> popup = object("popup").get<PopupMessage>();
    std::string heard;
    popup->OnConfirm.add([&] { heard += "confirm "; });
    popup->OnClose.add([&] { heard += "close"; });
    EXPECT_EQ(popup->textLocalization->GetText(), "Paused");

    // Confirming from code tells the listeners but leaves the popup open, so the next click still
    // can't reach the pause button. Its own button confirms again and then closes it, which makes
    // two confirms and one close.
    popup->Confirm();
    click("PauseButton");
    EXPECT_FALSE(hud().menuOpen());
    click("popup/OkButton");
    EXPECT_EQ(heard, "confirm confirm close");
    EXPECT_FALSE(popup);
}

TEST_F(HudTest, TheStorysBarsNeverCutTheLevelTitle) {
    for (const TextBoxSetting* language : DataLoader::TextBoxSettings()) {
        DataLoader::changeLan(language->LanKey(), true);
        enterLevel("level3-15");
        // The title comes up as the story ends, and the bars are brought in at the same time so
        // that both are on the screen together.
        hud().storyEnd();
        hud().movieBarActive(Cover::fadeIn);
        stepSeconds(1.2f);
        for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2560, 1080)}) {
            engine::device().screenSize = size;
            const engine::Rect banner = screenRectOf(object("banner"));
            for (const char* bar : {"top-bar", "bottom-bar"})
                EXPECT_FALSE(banner.overlaps(screenRectOf(object(bar))))
                    << language->LanKey() << " " << size.x << "x" << size.y << " " << bar;
        }
    }
}

TEST_F(HudTest, NoTextIsCutOffInAnyLanguage) {
    // Touch brings the buttons and their handles into use, so that their texts are laid out too.
    engine::device().touch = true;
    for (const TextBoxSetting* language : DataLoader::TextBoxSettings()) {
        DataLoader::changeLan(language->LanKey(), true);
        enterLevel();
        openEditor();
        // The skip button and a popup are put on top of the editor, so that one sweep covers them
        // all.
        hud().showSkipBtn(true);
        hud().PopupText("layout_hint");
        EXPECT_THAT(overflowingTexts(), testing::IsEmpty());

        for (int chapter = 1; chapter <= LevelManager::kChapters; ++chapter) {
            // Chapters count from 1 and the table from 0.
            for (int level = 1; level <= LevelManager::chapterLastLevel[chapter - 1]; ++level) {
                const std::string title = TextLoader::getText(fmt::format("{}-{}", chapter, level));
                hud().playGameLevel(title);
                // Every title is tried behind the same four-character level number, whatever its
                // own, so short numbers can't hide a title that is too long.
                component<Text>("full-title").text = "3-16 " + title;
                EXPECT_THAT(overflowingTexts(), testing::IsEmpty());
            }
        }
    }
}

} // namespace
