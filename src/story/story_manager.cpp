/*
 * Plays one story at a time as a coroutine over its lines, each of which shows speech or calls a
 * command. Every story goes through begin, which first ends the one that is running and then
 * starts playStory. That raises waitForResponse for each line and waits until a tap, a finished
 * command or a skip clears it. The number in Run tells a coroutine that its story has been
 * replaced. At the end the cat gets her control back, and then the callback hears of it.
 */
#include "story/story_manager.h"

#include "core/audio/sound_manager.h"
#include "core/data/text_box_setting.h"
#include "core/level_manager.h"
#include "core/text/text_loader.h"
#include "core/title/data_loader.h"
#include "engine/base/device.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "engine/ui/interface.h"
#include "services/crashlytics_reporter.h"
#include "services/firebase_manager.h"
#include "story/story_line.h"
#include "story/text_box.h"
#include "ui/hud/ui_manager.h"
#include "world/cat/player_platformer_controller.h"

using engine::Vec2;
using engine::Vec3;
using PlayerState = CrashlyticsReporter::PlayerState;

namespace {

/// The id of every story that isn't from the table.
constexpr const char* kCustomStory = "empty";
/// In later levels the god stays after a death.
constexpr int kLastPuzzleLevel = 14;
// Speech is fully visible after about 0.67 seconds, and until then taps are ignored.
constexpr float kTextFadeRate = 1.5f; // alpha per second

/// How high over a speaker the box stands, and how far it drops from there to stand below.
struct BoxPlace {
    float height;
    float drop;
};
// A box by the god stands 0.85 above him or, dropped by 1.9, 1.05 below.
constexpr BoxPlace kByGod{0.85f, 1.9f};
constexpr BoxPlace kByCat{0.95f, 1.9f};
constexpr BoxPlace kByOthers{1.175f, 2.125f};
constexpr Vec3 kBoxOffset{-0.7f, 0, 0};
/// Of the box's root, whatever the speaker's: its bubble then lies in front of the whole world, weather included.
constexpr float kBoxDepth = -1;
constexpr Vec2 kBoxTop{0, 0.3f};

const engine::RunState kRunState{StoryManager::dontShowStory};

PlayerPlatformerController& cat() {
    return *PlayerPlatformerController::_instance;
}

bool topPanelActive() {
    return UIManager::_instance && UIManager::_instance->topPanelActive();
}

/// A press that a clicking button takes is that button's, so that the Skip button clicks only once.
bool tapped() {
    const engine::Input& input = engine::input();
    if (input.keyPressed()) return true;
    for (const engine::Pointer* pointer : {input.mouse(), input.firstTouch()}) {
        if (!pointer || pointer->phase != engine::Phase::Began) continue;
        const auto button = engine::ui::interface().controlAt<engine::ui::Button>(pointer->position);
        if (!button || button->silent) return true;
    }
    return false;
}

void click() {
    if (SoundManager::_instance) SoundManager::_instance->uiSound("clickSound");
}

} // namespace

void StoryManager::describe(engine::Type<StoryManager>& type) {
    type.field("textPrefab", &StoryManager::textPrefab);
    type.method("skipStory", &StoryManager::skipStory);
    describeCommands(type);
}

bool StoryManager::canLoadStory() {
    return TextLoader::LoadedStory();
}

bool StoryManager::hasBeenTold(const std::string& id) {
    return engine::prefs().getInt(id + "_story") == 1;
}

// Stories that aren't from the table all share one entry, because they share one id.
void StoryManager::markTold(const std::string& id) {
    engine::prefs().setInt(id + "_story", 1);
}

void StoryManager::awake() {
    _instance = this;
    godTrans = engine::stage().find(kGodName);
}

void StoryManager::start() {
    // Sets the flag and tests its old value in one go: the level's story is told at the first
    // start, and later starts only show the cat's spawn effect until resetStory.
    if (std::exchange(dontShowStory, true)) {
        if (godTrans && LevelManager::getCurrentLevelWithoutChapter() <= kLastPuzzleLevel) godTrans->setActive(false);
        cat().createSpawnEffect();
        return;
    }
    if (UIManager::_instance) callbackObject = &UIManager::_instance->object();
    LoadLevelStory();
}

void StoryManager::LoadLevelStory() {
    cat().allowControl = false;
    const std::string key = LevelManager::currentLevel();
    if (const Lines* lines = TextLoader::GetStory(key)) {
        // Passed as a copy, because begin takes a reference and may empty callbackObject while it
        // ends a running story.
        begin(key, *lines, Callback(callbackObject));
        FirebaseManager::WatchStory(key);
    } else {
        // With no story to tell, the usual ending still runs, to give back control and inform the
        // callback.
        LevelStoryEnd(topPanelActive());
    }
    spawnEffect = true;
}

// The opening lines go before those of the table, under the same id. If the texts aren't loaded or
// the id is unknown, nothing starts and the callback hears nothing.
void StoryManager::callFromTable(const std::string& id, const Callback& callback, Lines opening) {
    if (!canLoadStory()) return;
    FirebaseManager::WatchStory(id);
    cat().resetKey();
    const Lines* lines = TextLoader::GetStory(id);
    if (!lines) return;
    opening.insert(opening.end(), lines->begin(), lines->end());
    begin(id, std::move(opening), callback);
}

void StoryManager::playEmptyStory(const Callback& callback, int outerAmount) {
    Lines lines{"#useOuterController", "#useOuterController2", "#useOuterController3"};
    // An amount of 2 keeps the first two steps and 5 is cut to all three, while 0 or less leaves
    // none and leads to the plain wait.
    lines.resize(static_cast<std::size_t>(std::clamp(outerAmount, 0, 3)));
    playCustomStory(callback, lines.empty() ? Lines{"#justWait"} : lines);
}

void StoryManager::playCustomStory(const Callback& callback, Lines lines) {
    cat().resetKey();
    begin(kCustomStory, std::move(lines), callback);
}

void StoryManager::playCustomStory(const Callback& callback, const char* command) {
    begin(kCustomStory, {command}, callback);
}

void StoryManager::begin(const std::string& id, Lines lines, const Callback& callback) {
    // The story that is cut short gets its proper end, and so does any that its callback starts.
    while (running) {
        closeLine();
        endRun();
    }

    // Must come after the loop, since ending the old story empties this field.
    callbackObject = callback;
    // The panel's state is read before it is hidden below, and after the old story has put it
    // back, so a chain of stories still remembers that it was up.
    running = Run{++storiesBegun, topPanelActive()};
    cat().allowControl = false;
    cat().StoryInvincible = true;
    CrashlyticsReporter::SetPlayerStateKey(PlayerState::WatchingStory);
    if (const auto& hud = UIManager::_instance) {
        hud->showButton(false);
        hud->showTopPanel(false);
        hud->movieBarActive(UIManager::CoverAni::fadeIn);
    }
    skipMessage = false;
    overrideTextBoxStyle = TextBoxStyle::None;
    skipButton = id != kCustomStory;
    run(playStory(id, std::move(lines)));
}

// The id and the lines are taken by value because the coroutine outlives the call that starts it.
engine::Routine StoryManager::playStory(std::string id, Lines lines) {
    const auto cutShort = [this, number = running->number] { return !running || running->number != number; };
    for (const std::string& line : lines) {
        // Raised before the line is performed: many commands call nextStory at once, and raising
        // it afterwards would undo that and hang the story.
        waitForResponse = true;
        try {
            perform(StoryLine(line));
        } catch (const std::exception& failure) {
            engine::log::error("story {}: {}", id, failure.what());
            nextStory();
        }
        // Waits for the first line to be performed, so that it can turn off the button or the
        // effect. That line may also have started another story, in which case neither is shown.
        if (&line == &lines.front() && !cutShort()) {
            if (skipButton && UIManager::_instance) UIManager::_instance->showSkipBtn(true);
            if (spawnEffect) cat().createSpawnEffect();
        }
        while (waitForResponse && !cutShort()) co_await engine::nextFrame();
        // Whoever cut this story short has already ended its run, so it leaves without ending it
        // again and without being marked as told.
        if (cutShort()) co_return;
    }
    markTold(id);
    endRun();
}

const engine::Method& StoryManager::commandNamed(const std::string& name) {
    const engine::Method* command = engine::typeOf<StoryManager>().findMethod(name, false);
    if (!command) throw std::runtime_error(fmt::format("there is no command '{}'", name));
    return *command;
}

void StoryManager::perform(const StoryLine& line) {
    if (line.isCommand()) {
        commandNamed(line.command).call(this, {});
    } else if (skipMessage) {
        nextStory();
    } else {
        messageBox(line);
    }
}

void StoryManager::endRun() {
    // Empties running before the callback is told, so that a story started from there doesn't find
    // this one still running and end it twice.
    LevelStoryEnd(std::exchange(running, std::nullopt)->topPanelWasActive);
}

void StoryManager::LevelStoryEnd(bool isTopPancelActive) {
    // A cat that died meanwhile stays without control.
    cat().allowControl = !cat().isDead;
    cat().StoryInvincible = false;
    CrashlyticsReporter::SetPlayerStateKey(PlayerState::Normal);
    if (const auto& hud = UIManager::_instance) {
        hud->showButton(true);
        if (isTopPancelActive) hud->showTopPanel(true);
        hud->movieBarActive(UIManager::CoverAni::fadeOut);
        hud->showSkipBtn(false);
    }
    // The field is cleared first, because the callback may start a story that stores its own
    // callback here.
    if (const Callback callback = std::exchange(callbackObject, nullptr)) callback->trySend("storyEnd");
}

void StoryManager::messageBox(const StoryLine& line) {
    const bool byCat = line.speaker == StoryLine::kCat;
    const bool byGod = line.speaker == StoryLine::kGod;
    const BoxPlace place = byCat ? kByCat : byGod ? kByGod : kByOthers;
    const engine::Ref<engine::Object> speaker = byCat   ? &cat().object()
                                                : byGod ? godTrans
                                                        : engine::stage().find(line.speaker);
    if (!speaker) throw std::runtime_error(fmt::format("there is no speaker '{}'", line.speaker));

    // The box is made for the first speech and then reused; between lines it is only hidden.
    if (!textBox) {
        if (!textPrefab) throw std::runtime_error("there is no textPrefab to speak with");
        textBox = engine::stage().instantiate(*textPrefab)->get<TextBox>();
        textBox->Init(DataLoader::getCurrentTextBoxSetting());
    }
    textBox->object().setActive(true);
    textBox->TextColor().a = 0;
    textBox->UpdateText(line.text);

    // With the god at (2, 3) the box goes to (1.3, 3.85), or to (1.3, 1.95) when it is flipped
    // below him.
    Vec3 position = speaker->position() + kBoxOffset + Vec3(0, place.height, 0);
    const bool flipped = overrideTextBoxStyle == TextBoxStyle::None ? wouldLeaveScreen(position)
                                                                    : overrideTextBoxStyle == TextBoxStyle::PointUp;
    if (flipped) position.y -= place.drop;
    position.z = kBoxDepth;
    textBox->object().setPosition(position);
    textBox->playAnimation(flipped);
    waitingForInput = useMessageBox = true;
}

bool StoryManager::wouldLeaveScreen(Vec2 boxPosition) const {
    // Judged for a camera on the cat, wherever it happens to be now.
    const engine::Camera& camera = *engine::Camera::main();
    // Keeps the box's distance from the cat but measures it from the camera. With the cat at (10,
    // 0), the box's top at (10, 4) and the camera at (6, 1), the point tested is (6, 5). Only the
    // upper edge of the screen matters.
    return camera.worldToScreen(boxPosition + kBoxTop - cat().xy() + camera.xy()).y > engine::device().screenSize.y;
}

void StoryManager::update() {
    if (!waitingForInput) return;
    // If the box is gone there is no text to fade in, and a tap alone must be enough to go on.
    if (!textBox) useMessageBox = false;
    if (useMessageBox) {
        float& alpha = textBox->TextColor().a;
        alpha = std::min(alpha + kTextFadeRate * engine::deltaTime(), 1.f);
        if (alpha < 1) return;
    }
    if (!tapped()) return;
    closeLine();
    click();
}

void StoryManager::skipStory() {
    if (UIManager::_instance) UIManager::_instance->showSkipBtn(false);
    skipMessage = true;
    // Speech that is already showing has been performed, so the flag alone wouldn't release it. A
    // command that holds the story without awaiting a tap is left to finish.
    if (waitingForInput) closeLine();
}

// Also used when a new story cuts in, so that no old box or awaited tap carries over into it.
void StoryManager::closeLine() {
    waitForResponse = waitingForInput = useMessageBox = false;
    if (textBox) textBox->object().setActive(false);
}
