// Whatever the player does at whatever moment, the game must come out playable and in the right scene.

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "engine/base/device.h"
#include "story/story_manager.h"
#include "support/game_test.h"
#include "ui/hud/ui_manager.h"

using engine::Button;

namespace {

// The moments are set off by begin, and the interruptions are carried out by interrupt after a
// varying number of frames.
enum class Moment { Death, DeathWithAd, Exit, Memory, Story, Postcard };
enum class Interruption { PauseKey, PauseButton, Focus, Resize, Leave };

constexpr int kLongestMoment = 220; // frames
// Offsets run 0, 7, 14 up to 217, which makes 32 rounds for one pair of moment and interruption.
constexpr int kStride = 7;          // frames

// A round goes through begin, a number of frames, interrupt and playOn, after which the game must
// be playable again. Rounds share one running game, so begin has to undo what the last one left.
class InterruptionTest : public GameTest, public testing::WithParamInterface<std::tuple<Moment, Interruption>> {
protected:
    InterruptionTest() {
        launch(defaultOptions(), {ServiceOptions::kRepeatableDelay});
        passTitle();
        // The scene that the exit and the memory lead to, kept bare so that nothing happens to her
        // there.
        provideLevel("map: |\n  C\n  #\n", "level1-8");
    }

    void begin(Moment moment) {
        // What an earlier round stored under this key would otherwise still be there when she
        // reaches the memory again.
        engine::prefs().remove("1_collection");
        loadLevel("origin: [0, -1]\nmap: |\n  C.p.M.E\n  #######\nlegend: {p: {template: postcard}}", "level1-7");
        stepSeconds(1.5f);
        // The count is static and outlives the level, so it is set for the other moments too,
        // where no ad may come.
        PlayerPlatformerController::deadCount = moment == Moment::DeathWithAd ? 3 : 0;
        switch (moment) {
        case Moment::Death:
        case Moment::DeathWithAd: return cat().die(true, "Trap");
        // Distances are counted from C in the map: p lies two tiles to the right, M four and E
        // six.
        case Moment::Exit: return cat().object().move({6, 0});
        case Moment::Memory: return cat().object().move({4, 0});
        case Moment::Postcard: return cat().object().move({2, 0.3f});
        case Moment::Story:
            return StoryManager::_instance->playCustomStory(nullptr,
                                                            StoryManager::Lines{"cat|One", "#wait1Second", "cat|Two"});
        }
    }

    /// Gives whether she has left the level by the menu.
    bool interrupt(Interruption interruption) {
        switch (interruption) {
        case Interruption::PauseKey: tap(Button::Cancel); break;
        case Interruption::Focus:
            running->setFocused(false);
            step(3);
            running->setFocused(true);
            break;
        // The width lies between 700 and 2199 and follows the frame number, so that it differs
        // between rounds: frame 1600 gives 800.
        case Interruption::Resize: engine::device().screenSize = {700 + engine::clock().frame() % 1500, 600}; break;
        case Interruption::PauseButton:
        case Interruption::Leave: click("PauseButton"); break;
        }
        step(20);
        // At some moments the pause button opens no menu. She has then not left, and the round
        // goes on as if only the button had been pressed.
        if (interruption != Interruption::Leave || !UIManager::_instance->menuOpen()) return false;
        click("QuitButton");
        return true;
    }

    /// Dismisses whatever is in the way, for long enough that all is over.
    void playOn() {
        // Sixteen rounds of half a second make eight seconds. One obstacle is cleared in a round,
        // the menu first, as it may lie over the others.
        for (int round = 0; round < 16; ++round) {
            if (UIManager::_instance->menuOpen())
                tap(Button::Cancel);
            else if (engine::stage().find("close-ad"))
                click("close-ad");
            else if (StoryManager::_instance->telling())
                tap(Button::Down);
            stepSeconds(0.5f);
        }
    }
};

TEST_P(InterruptionTest, TheGameGoesOn) {
    const auto [moment, interruption] = GetParam();
    // Stops at the first offset that fails, since later rounds would start from a damaged game.
    for (int frames = 0; frames < kLongestMoment && !HasFailure(); frames += kStride) {
        SCOPED_TRACE(frames);
        begin(moment);
        step(frames);
        // Only the exit and the memory lead on to the next level; after the other moments she is
        // still in the one she began in.
        std::string expected = moment == Moment::Exit || moment == Moment::Memory ? "level1-8" : "level1-7";
        if (interrupt(interruption)) {
            stepSeconds(4);
            EXPECT_EQ(engine::scenes().activeName(), "selectList");
            // Nothing of the level that was left may come back at the next death.
            LevelManager::ChangeScene(expected = "level1-8");
            step(5);
            // This death must bring her back to level1-8, which expected now holds, and not to the
            // level she quit.
            cat().die(true, "Trap");
        }
        playOn();
        EXPECT_EQ(engine::scenes().activeName(), expected);
        // A pause that was never undone would leave another time scale behind.
        EXPECT_EQ(engine::clock().timeScale(), 1);
        EXPECT_TRUE(GameManager::GameRunning() && UIManager::_instance->topPanelActive());
        EXPECT_TRUE(cat().AllowControl() && cat().CanMove() && !cat().gamePaused && !cat().Invincible());
    }
}

// Six moments and five interruptions make thirty tests.
INSTANTIATE_TEST_SUITE_P(Every, InterruptionTest,
                         testing::Combine(testing::Values(Moment::Death, Moment::DeathWithAd, Moment::Exit,
                                                          Moment::Memory, Moment::Story, Moment::Postcard),
                                          testing::Values(Interruption::PauseKey, Interruption::PauseButton,
                                                          Interruption::Focus, Interruption::Resize,
                                                          Interruption::Leave)));

} // namespace
