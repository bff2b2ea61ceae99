#pragma once

#include "engine/scene/component.h"

namespace engine {
struct Template;
}

class TextBox;
struct StoryLine;

/// Tells a level's stories, line by line. While one runs the cat has no control and can't die. A story that is started
/// during another cuts that one short. The commands are in story_commands.cpp.
class StoryManager : public engine::Component {
public:
    using Lines = std::vector<std::string>;
    /// Gets the message "storyEnd" when the story is over; may be empty.
    using Callback = engine::Ref<engine::Object>;

    enum class TextBoxStyle { None, PointDown, PointUp };

    static constexpr const char* kGodName = "God";
    static constexpr const char* kTitleName = "Title";

    static inline engine::Ref<StoryManager> _instance;
    /// Stages the steps that a story hands over with "startStory", "startStory2" and "startStory3", and calls
    /// `nextStory` after each.
    static inline engine::Ref<engine::Object> outerStoryController;
    /// The level's own story has been told since the level was entered.
    static inline bool dontShowStory = false;

    static void describe(engine::Type<StoryManager>& type);
    /// Throws when there is none.
    static const engine::Method& commandNamed(const std::string& name);
    static bool canLoadStory();
    static void resetStory() { dontShowStory = false; }
    static bool hasBeenTold(const std::string& id);

    void callStory(const std::string& id, const Callback& callback) { callFromTable(id, callback, {}); }
    /// The story waits for `nextStory` before its first line.
    void callStoryAndWait(const std::string& id, const Callback& callback) {
        callFromTable(id, callback, {"#justWait"});
    }
    /// Hands that many steps to the outer controller; with none, it just waits for `nextStory`.
    void playEmptyStory(const Callback& callback, int outerAmount);
    void playCustomStory(const Callback& callback, Lines lines);
    void playCustomStory(const Callback& callback, const char* command);

    /// Lets a story that waits on a command go on.
    void nextStory() { waitForResponse = false; }
    /// Passes over the rest of the dialogue. Commands still run. The Skip button that calls it clicks by itself.
    void skipStory();
    void LoadLevelStory();
    void LevelStoryEnd(bool isTopPancelActive);
    bool telling() const { return running.has_value(); }

    void awake() override;
    void start() override;
    void update() override;

private:
    struct Run {
        int number;
        bool topPanelWasActive;
    };

    static void describeCommands(engine::Type<StoryManager>& type);
    static void markTold(const std::string& id);

    void callFromTable(const std::string& id, const Callback& callback, Lines opening);
    void begin(const std::string& id, Lines lines, const Callback& callback);
    engine::Routine playStory(std::string id, Lines lines);
    void perform(const StoryLine& line);
    void messageBox(const StoryLine& line);
    bool wouldLeaveScreen(engine::Vec2 boxPosition) const;
    void closeLine();
    void endRun();

    /// Holds the story until the routine is over.
    void holdFor(engine::Routine routine);
    engine::Routine thenGoOn(engine::Routine routine);
    engine::Object& god() const;
    void handOver(const char* message);

    void justWait() {}
    void noSpawnEffect();
    void useOuterController() { handOver("startStory"); }
    void useOuterController2() { handOver("startStory2"); }
    void useOuterController3() { handOver("startStory3"); }
    void nextLevel();
    void wait1Second();
    void wait3Second();
    void hideSkipButton();
    void hideActiveButton();
    void activeButtonLight();
    void dropDown();
    void trailertitleShowAfter3Seound();
    void waitForGround();
    void rotateCamera();
    void upsideDownTextBox();
    void godLeave();
    void unlockSkill();
    void waitForInput();

    const engine::Template* textPrefab = nullptr;
    engine::Ref<TextBox> textBox;
    engine::Ref<engine::Object> godTrans;
    Callback callbackObject;
    std::optional<Run> running;
    int storiesBegun = 0;

    /// The present line holds the story.
    bool waitForResponse = false;
    bool waitingForInput = false;
    /// The tap that is awaited closes the speech box.
    bool useMessageBox = false;
    /// A story's first line is followed by the cat's spawn effect, and by the skip button.
    bool spawnEffect = false;
    bool skipButton = false;
    bool skipMessage = false;
    TextBoxStyle overrideTextBoxStyle = TextBoxStyle::None;
};
