/*
 * Plays short stories, given as text, in a small level and checks what the speech box says and
 * when the player gets control back. A test supplies the table through loadWithStories(), which
 * also enters the level, then moves the story on with readOn(), nextStory() or the clock.
 * Stagehand notes the calls that a story makes on an object, and playerHasControl() is the sign
 * that the story has let go of the cat.
 */
#include "core/text/text_loader.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "story/story_check.h"
#include "story/story_manager.h"
#include "support/game_test.h"
#include "support/heard_sounds.h"
#include "ui/hud/ui_manager.h"
#include "world/camera/camera_manager.h"

using engine::Button;
using testing::HasSubstr;

namespace {

/// Stands for a scene script: it stages steps and hears of endings.
class Stagehand : public engine::Component {
public:
    static void describe(engine::Type<Stagehand>& type) {
        type.method("storyEnd", &Stagehand::storyEnd)
            .method("startStory", &Stagehand::one)
            .method("startStory2", &Stagehand::two);
    }
    void storyEnd() { heard += "end "; }
    void one() { heard += "one "; }
    void two() {
        // Noted before moving on, since nextStory() ends a two-step story and "end" must come
        // after this in the record.
        heard += "two ";
        StoryManager::_instance->nextStory();
    }

    std::string heard;
};

class StoryTest : public GameTest {
protected:
    StoryTest() { engine::registry().add<Stagehand>("Stagehand"); }

    void loadWithStories(const std::string& table, const std::string& moreObjects = "") {
        // The table is loaded before the level, whose own story starts as it is entered. A story
        // for 1-2 must open the table: hideStory() renames an entry 1-2 that follows a line break,
        // and the level would then be silent.
        engine::assets().provide("text/story_en.txt", table + ";unused:#nextStory");
        TextLoader::LoadText(true);
        loadLevel("origin: [0, -1]\nmap: |\n  C.G\n  ###\nobjects: [{name: hand, Stagehand: {}}, " + moreObjects + "]");
    }

    /// What the speech box says; "" while it is away.
    static std::string said() {
        const auto box = engine::stage().find("speech-box");
        return box ? box->getInChildren<engine::ui::Text>()->text : "";
    }

    // The box ignores taps while it fades, which 0.7 seconds outlasts. The last step delivers the
    // release that tap() has only queued.
    void readOn() {
        stepSeconds(0.7f);
        tap(Button::Jump);
        step();
    }

    static StoryManager& stories() { return *StoryManager::_instance; }
    static const std::string& heard() { return component<Stagehand>("hand").heard; }
    static bool playerHasControl() {
        return cat().AllowControl() && !cat().Invincible() && UIManager::_instance->topPanelActive();
    }
};

TEST_F(StoryTest, TheLevelStoryHoldsTheCatWaitsForEachLineAndIsNotToldAgainAfterADeath) {
    // The table holds a backslash and an n, which the box shows as a line break; what follows the
    // second bar is dropped.
    loadWithStories("1-2:\nGOD|Hello\\nthere|ignored\ncat|Miaow");
    EXPECT_EQ(said(), "Hello\nthere");
    EXPECT_TRUE(cat().Invincible() && !cat().AllowControl() && !UIManager::_instance->topPanelActive());
    tap(Button::Jump);
    EXPECT_EQ(said(), "Hello\nthere") << "a tap during the fade must be ignored";
    readOn();
    EXPECT_EQ(said(), "Miaow");
    // The mark is set at the end of the story, not when it starts.
    EXPECT_FALSE(StoryManager::hasBeenTold("1-2"));
    readOn();
    step(5);
    EXPECT_TRUE(playerHasControl() && cat().IsGrounded() && StoryManager::hasBeenTold("1-2"));

    cat().die(true, "Trap");
    ASSERT_EQ(nextScene(), "level1-2");
    EXPECT_TRUE(playerHasControl());
    EXPECT_FALSE(object("God").active());
}

TEST_F(StoryTest, SkippingPassesOverTheDialogueButNotTheCommands) {
    loadWithStories("1-2:\ncat|One\ncat|Two\n#wait1Second\n#godLeave\ncat|Three");
    stepSeconds(0.7f);
    HeardSounds heard;
    click("SkipButton"); // on a box that waits for a tap
    EXPECT_THAT(heard.take(), testing::ElementsAre(HasSubstr("click")));
    // The wait keeps its full second despite the skip: 0.9 seconds after the click the cat is
    // still held, and at 1.1 the last line has been passed over too.
    stepSeconds(0.9f);
    EXPECT_EQ(said(), "");
    EXPECT_FALSE(playerHasControl());
    stepSeconds(0.2f);
    EXPECT_TRUE(playerHasControl());
    stepSeconds(2);
    EXPECT_FALSE(engine::stage().findAny("God"));
}

TEST_F(StoryTest, ABoxGoesBelowASpeakerNearTheTopOfTheScreen) {
    loadWithStories("1-2:\nlow|One\nhigh|Two\n#upsideDownTextBox\nlow|Three",
                    "{name: low, at: [2, 1]}, {name: high, at: [2, 3]}");
    // Above its speaker the box sits 1.175 higher, so y 1 gives 2.175. Below, it sits 0.95 lower:
    // y 3 gives 2.05, and the command takes y 1 to 0.05.
    for (const float height : {2.175f, 2.05f, 0.05f}) {
        EXPECT_NEAR(object("speech-box").position().y, height, 1e-4);
        readOn();
    }
}

TEST_F(StoryTest, ABrokenLineIsLoggedAndPassedOver) {
    loadWithStories("");
    // With God gone, the lines that need him count as broken; #unlockSkill plays through in the
    // test of the waiting commands, where he is still there.
    object("God").destroy();
    step();
    for (const char* line : {"no bar", "#", "#fly", "nobody|Hi", "god|Hi", "#useOuterController", "#godLeave",
                             "#unlockSkill", "#trailertitleShowAfter3Seound"}) {
        stories().playCustomStory(nullptr, line);
        EXPECT_TRUE(playerHasControl()) << line;
        EXPECT_THAT(takeErrors(), testing::ElementsAre(HasSubstr("story empty: "))) << line;
    }
}

TEST_F(StoryTest, TheCheckFindsBrokenLinesWithoutPlayingThem) {
    engine::assets().provide("scenes/level9-9.yaml", "base: level");
    engine::assets().provide("text/story_xx.txt",
                             "unused:\nno bar\n#fly\nanyone|Hi;\n9-9:\ncat|Hi\ngod|Hi\n#useOuterController2");
    checkStories({"xx"});
    EXPECT_THAT(takeErrors(), testing::ElementsAre(HasSubstr("'no bar'"), HasSubstr("'fly'"),
                                                   HasSubstr("story_xx.txt:5: story 9-9: level9-9 has no 'God'"),
                                                   HasSubstr("no outer controller")));
}

TEST_F(StoryTest, TheOuterControllerStagesItsStepsAndSaysWhenToGoOn) {
    loadWithStories("");
    // The hand serves twice: as the outer controller it gets the steps, and as the argument it
    // hears the end.
    StoryManager::outerStoryController = &object("hand");
    stories().playEmptyStory(&object("hand"), 2);
    stepSeconds(1);
    EXPECT_EQ(heard(), "one ");
    // One call is enough, because two() makes the next one itself.
    stories().nextStory();
    step();
    EXPECT_EQ(heard(), "one two end ");
}

TEST_F(StoryTest, AStoryStartedDuringAnotherEndsThatOneAndStillGivesControlBack) {
    loadWithStories("first:\n#wait1Second\ncat|Never;second:\ncat|Second");
    stories().callStory("first", &object("hand"));
    stories().callStory("second", nullptr);
    EXPECT_EQ(heard(), "end ");
    // Longer than the first story's one-second wait, so a timer left running would have gone off
    // by now.
    stepSeconds(2);
    EXPECT_EQ(said(), "Second") << "the first story's timer must not move the second on";
    readOn();
    EXPECT_TRUE(playerHasControl());
    EXPECT_FALSE(StoryManager::hasBeenTold("first"));
}

TEST_F(StoryTest, AStoryThatEndsAfterHerDeathDoesNotGiveHerControlBack) {
    loadWithStories("brief:#nextStory");
    cat().die(true, "Trap");
    // The one command ends the story inside this call, so the checks need no frame.
    StoryManager::_instance->callStory("brief", nullptr);
    EXPECT_FALSE(StoryManager::_instance->telling() || cat().AllowControl());
}

TEST_F(StoryTest, WaitingCommandsEndWhenTheirMomentComes) {
    loadWithStories("");
    const std::pair<const char*, float> cases[] = {
        {"#waitForGround", 0}, {"#wait3Second", 3}, {"#unlockSkill", 1.55f}, {"#rotateCamera", 1.08f}};
    for (const auto& [command, seconds] : cases) {
        const double began = engine::clock().time();
        stories().playCustomStory(nullptr, command);
        ASSERT_TRUE(stepUntil(playerHasControl)) << command;
        EXPECT_NEAR(engine::clock().time() - began, seconds, 0.05) << command;
    }
    EXPECT_EQ(CameraManager::_instance->object().angle(), -90);

    cat().object().move({0, 500});
    step(2);
    stories().playCustomStory(nullptr, "#waitForGround");
    EXPECT_FALSE(stepUntil(playerHasControl, 4.9f));
    EXPECT_TRUE(stepUntil(playerHasControl, 0.2f));
}

TEST_F(StoryTest, NextLevelLeavesTheLevelWon) {
    loadWithStories("bye:#nextLevel");
    stories().callStory("bye", nullptr);
    EXPECT_EQ(nextScene(), "level1-3");
    EXPECT_TRUE(StoryManager::hasBeenTold("1-2") && !StoryManager::hasBeenTold("bye"));
    EXPECT_EQ(engine::prefs().getInt("level1-2"), 1);
}

TEST_F(StoryTest, AVillagerOffersEachStoryInTurnUntilTheyAreSpent) {
    loadWithStories("a:Mitten|One;b:Mitten|Two", "{template: story/villager, at: [0.5, 0], StoryTrigger: {storyList: "
                                                 "[a, b], playOnceOnly: true}, npcMover: {range: 0}}");
    // The third round has no story left: the chat object is inactive and the tap opens no box.
    for (const std::string line : {"One", "Two", ""}) {
        EXPECT_EQ(object("chat").active(), !line.empty());
        tap(Button::Active);
        EXPECT_EQ(said(), line);
        readOn();
    }
}

TEST_F(StoryTest, AZoneTellsItsStoryUnaskedOnlyToAPlayerWhoHasNotHeardIt) {
    // Both rounds load the same level and table; the mark from the first telling outlives the
    // reload and keeps the second round quiet.
    for (const char* line : {"One", ""}) {
        loadWithStories(
            "a:cat|One",
            "{template: zone, at: [4, 0], StoryTrigger: {storyList: a, autoPlay: true, blockAutoIfPlayed: true}}");
        runTo(3.2f);
        step(20);
        EXPECT_EQ(said(), line);
        readOn();
    }
}

} // namespace
