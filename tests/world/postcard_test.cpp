/*
 * Walks the cat into a postcard and follows its show, from the music giving way to the game going
 * on again. The show stops the game clock while the steps run on, so a time scale of 0 marks its
 * start and 1 its end.
 */
#include "engine/audio/audio_source.h"
#include "support/game_test.h"
#include "ui/hud/ui_manager.h"
#include "world/goals/collection.h"

using engine::Button;

namespace {

class PostcardTest : public GameTest {
protected:
    void enterLevel(const std::string& more = "") {
        loadLevel("origin: [0, -1]\nmap: |\n  C........p.\n  ###########\nlegend: {p: {template: postcard}}\n" + more,
                  "level2-10");
    }
    static float music() { return component<engine::AudioSource>("root/music").volume; }
};

TEST_F(PostcardTest, ItDucksTheMusicFreezesTheGameForItsShowAndGivesEverythingBack) {
    enterLevel();
    const float fullMusic = music();
    runTo(8.2f);
    EXPECT_EQ(music(), 0);
    EXPECT_GT(component<engine::AudioSource>("postcard").volume, 0);

    press(Button::Right);
    ASSERT_TRUE(stepUntil([] { return engine::clock().timeScale() == 0; }));
    release(Button::Right);
    EXPECT_TRUE(Collection::hasCollected(2) && !Collection::hasCollected(1));
    tap(Button::Cancel);
    // The long wait shows that the early press is dropped and not kept for later. The press of
    // Jump after it is the one that ends the show.
    stepSeconds(20);
    EXPECT_EQ(engine::clock().timeScale(), 0) << "a press in the first moment must not end the show";
    EXPECT_FALSE(UIManager::_instance->menuOpen());

    tap(Button::Jump);
    stepSeconds(1.2f);
    EXPECT_EQ(engine::clock().timeScale(), 1);
    EXPECT_TRUE(cat().AllowControl() && UIManager::_instance->topPanelActive());
    EXPECT_EQ(music(), fullMusic);
    EXPECT_FALSE(engine::stage().findAny("postcard"));

    enterLevel();
    // The collection outlives the reload, so the same level now comes up without its postcard.
    EXPECT_FALSE(engine::stage().findAny("postcard"));
}

TEST_F(PostcardTest, WithoutAStoryRunnerTheShowStillComesUp) {
    enterLevel("with: {stories: ~}");
    hold(Button::Right, 200);
    ASSERT_EQ(engine::clock().timeScale(), 0);
    stepSeconds(2);
    EXPECT_TRUE(object("postcard-photo").active() && object("postcard-arrow").active());
}

} // namespace
