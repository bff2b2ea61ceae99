/*
 * Presses the buttons of the level, chapter select, challenge and title scenes and counts the
 * click sounds that each one makes. Panels and popups are opened before a sweep so that their
 * buttons are on the stage too. A sweep sets off whatever the buttons do, so the next scene is
 * entered afresh.
 */
#include "challenge/challenge_manager.h"
#include "core/audio/sound_manager.h"
#include "core/level_manager.h"
#include "engine/ui/button.h"
#include "services/social_manager.h"
#include "support/game_test.h"
#include "support/heard_sounds.h"
#include "ui/house/cat_house_controller.h"
#include "ui/hud/ui_manager.h"
#include "ui/menu/meun_manager.h"

namespace {

class ClicksTest : public GameTest {
protected:
    /// Presses every button that the stage holds, shown or not, once each, and gives those that did not click once.
    /// Those that are `silent` must not click at all.
    static std::vector<std::string> wrongClicks() {
        std::vector<std::string> wrong;
        for (const auto& button : engine::stage().findAll<engine::ui::Button>()) {
            // An earlier press may have destroyed this button, which leaves its reference empty.
            if (!button) continue;
            // Name and silence are read before the press, since the button may not outlive it.
            const std::string name = button->object().name;
            const bool silent = button->silent;
            // The sound switch is among them.
            SoundManager::_instance->soundOn = true;
            // Listening starts anew for each button, so that sounds of one press aren't counted
            // for the next.
            HeardSounds heard;
            button->click();
            const auto clicks = std::ranges::count_if(
                heard.take(), [](const std::string& clip) { return clip.find("click") != std::string::npos; });
            if (clicks != (silent ? 0 : 1)) wrong.push_back(fmt::format("{} clicked {} times", name, clicks));
        }
        return wrong;
    }
};

TEST_F(ClicksTest, EveryButtonOfEveryScreenClicksOncePerPress) {
    loadLevel("map: |\n  ...C..........\n  ##############", "level1-7");
    stepSeconds(1);
    UIManager::_instance->PopupText("pause_title");
    EXPECT_THAT(wrongClicks(), testing::IsEmpty()) << "level";

    LevelManager::ToLevelView();
    stepSeconds(1);
    CatHouseController::Show(true)->EnableMusic(true);
    SocialManager::ShowAchievementsUI();
    MeunManager::_instance->showLanguagePanel(true);
    step();
    EXPECT_THAT(wrongClicks(), testing::IsEmpty()) << "chapter select";

    for (const char* scene : {ChallengeManager::kScene, LevelManager::kTitleScene}) {
        LevelManager::ChangeScene(scene);
        stepSeconds(1);
        EXPECT_THAT(wrongClicks(), testing::IsEmpty()) << scene;
    }
}

} // namespace
