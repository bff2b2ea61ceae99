/*
 * Reads one line of a route into a `Step`, whose `play` starts a routine on the hands. The first
 * word picks a reader, which takes the words it needs and stores what it read in a closure.
 * Mistakes in the wording therefore throw a `StepError` while the route is read, before that step
 * plays. Small wrappers then set what the step tolerates: `controlled` ties it to the cat's
 * control, while `blind` lifts the time limit and allows a death.
 */
#include "playtest/route/step.h"

#include "engine/base/device.h"
#include "playtest/route/challenge_bot.h"

#include <fmt/format.h>

#include <sstream>

namespace playtest {
namespace {

using Context = Step::Context;

constexpr float kLongestStory = 300;          // seconds
constexpr float kLongestChallengeLevel = 300; // seconds
// A jump to a side names no place, so its `leap` is put this far out on that side.
constexpr float kFarAway = 1e6f;              // units

/// A step that calls a routine with the hands and these arguments.
template <class... Arguments>
Step gesture(Routine (*routine)(Hands&, Arguments...), const std::type_identity_t<Arguments>&... arguments) {
    // The arguments are captured by value, because the step is played after the words it was read
    // from are gone.
    return {[=](const Context& with) { return routine(with.hands, arguments...); }};
}

/// The step, made to need the cat's control.
Step controlled(Step step) {
    // The old `play` is copied into the closure before the assignment replaces it, so the wrapper
    // calls the original and not itself.
    step.play = [play = step.play](const Context& with) { return whileInControl(play(with)); };
    return step;
}

/// The step, as one that doesn't watch the world and so can't fail.
Step blind(Step step) {
    // A `within` on the line still sets a limit, since `Step::read` looks for it after the reader
    // has returned.
    step.timeLimit.reset();
    step.mayDie = true;
    return step;
}

// Takes a single word with the names joined by '+', without spaces. A name's index is cast to
// `Button`, so this relies on `enumNames` listing the names in the order of their values, from 0.
Buttons readButtons(Words& words) {
    constexpr auto kNames = enumNames(Button{});
    Buttons buttons;
    std::istringstream names(words.word("buttons"));
    for (std::string name; std::getline(names, name, '+');) {
        const auto found = std::ranges::find(kNames, name);
        if (found == kNames.end()) throw StepError(fmt::format("there is no button '{}'", name));
        buttons.push_back(static_cast<Button>(found - kNames.begin()));
    }
    return buttons;
}

Vec2 readPair(Words& words) {
    const float x = words.number();
    return {x, words.number()};
}

/// Routes count pixels from the top left, as pictures do.
Vec2 fromTopLeft(Vec2 pixel) {
    // On a screen 720 pixels high, y = 100 becomes 620. The closures call this while playing, so
    // the height is the one the screen has then.
    return {pixel.x, engine::device().screenSize.y - pixel.y};
}

Step holdingUntil(const Buttons& buttons, const Condition& condition) {
    // Keeps the default limit of 30 seconds, as the condition may never come true. A condition
    // that mentions death must let the cat die, or the route would fail on what it waits for.
    Step step = gesture(holdUntil, buttons, condition);
    step.mayDie = condition.mentionsDeath;
    return step;
}

// `until` watches for a condition; otherwise a count must follow, and the step is blind.
Step readHolding(const Buttons& buttons, Words& words) {
    if (words.accept("until")) return holdingUntil(buttons, Condition::read(words));
    return blind(gesture(holdFor, buttons, words.count()));
}

Step readExpect(Words& words) {
    const Condition condition = Condition::read(words);
    // A condition about the scene is waited for with no buttons held; others go straight to
    // `expect`.
    if (condition.mentionsScene) return holdingUntil({}, condition);
    return {.play = [=](const Context&) { return expect(condition); }, .mayDie = condition.mentionsDeath};
}

Step readTap(Words& words) {
    return blind({[pixel = readPair(words)](const Context& with) { return tap(with.hands, fromTopLeft(pixel)); }});
}

Step readDrag(Words& words) {
    const std::string first = words.word("an x or an object");
    // `by` decides that the first word was an object's name, even if it looks like a number. The
    // distance is given downwards like other route pixels, so `by 10 20` becomes (10, -20).
    if (words.accept("by")) return gesture(dragObject, first, readPair(words) * Vec2(1, -1));
    const std::optional<float> x = toNumber(first);
    if (!x) throw StepError("expected 'by'");
    const Vec2 from(*x, words.number());
    words.require("to");
    const Vec2 to = readPair(words);
    return {[=](const Context& with) { return drag(with.hands, fromTopLeft(from), fromTopLeft(to)); }};
}

Step readRun(Words& words) {
    words.require("to");
    return controlled({[place = Place::read(words)](const Context& with) {
        // If the next step jumps, its `leap` is handed on so that the run needn't stop first.
        // `next` is null for the last step.
        return runTo(with.hands, place, with.next ? with.next->leap : std::nullopt);
    }});
}

Step readJump(Words& words) {
    if (words.accept("to")) {
        const Place place = Place::read(words);
        Step step = controlled(gesture(jumpTo, place));
        step.leap = place;
        return step;
    }
    // With neither word the side is 0. This is read in its own statement because the side stands
    // before `for` on the line.
    const int side = words.accept("left") ? -1 : words.accept("right") ? 1 : 0;
    Step step = controlled(gesture(jump, side, words.accept("for") ? std::optional(words.count()) : std::nullopt));
    // `jump left` gets x = -1000000. A jump with no side leaves `leap` empty, so a run before it
    // is told of no leap.
    if (side != 0) step.leap = Place{static_cast<float>(side) * kFarAway};
    return step;
}

Step readLand(Words& words) {
    words.require("at");
    return controlled(gesture(landAt, Place::read(words)));
}

Step readSwim(Words& words) {
    words.require("to");
    return controlled(gesture(swimTo, readPair(words)));
}

Step readPush(Words& words) {
    const std::string name = words.word("an object");
    words.require("to");
    return controlled(gesture(push, name, words.number()));
}

Step readStory(Words&) {
    Step step = gesture(sitThroughStory);
    // Replaces the default 30 seconds, and `within` can replace this in turn.
    step.timeLimit = kLongestStory;
    return step;
}

Step readWin(Words& words) {
    words.require("challenge-level");
    Step step = gesture(winChallengeLevel);
    step.timeLimit = kLongestChallengeLevel;
    return step;
}

// `file` is taken by value so that the routine owns its copy. The photographer is only referred to
// and must outlive the routine; an empty one makes the step do nothing.
Routine takeShot(const Photographer& photographer, std::string file) {
    if (photographer) photographer(file);
    co_return;
}

Routine nothing() {
    co_return;
}

Step readShot(Words& words) {
    return {[file = words.word("a file")](const Context& with) { return takeShot(with.photographer, file); }};
}

/// Each step's first word, and what reads the rest.
const std::map<std::string, Step (*)(Words&)> kSteps{
    {"hold", [](Words& words) { return readHolding(readButtons(words), words); }},
    {"wait", [](Words& words) { return readHolding({}, words); }},
    {"tap", readTap},
    {"expect", readExpect},
    {"run", readRun},
    {"jump", readJump},
    {"land", readLand},
    {"swim", readSwim},
    {"push", readPush},
    {"enter", [](Words& words) { return controlled(gesture(enterBlock, words.word("a block"))); }},
    {"use", [](Words& words) { return controlled(gesture(useBlock, words.word("a block"))); }},
    {"leave", [](Words&) { return controlled(gesture(leaveBlock)); }},
    {"act", [](Words&) { return controlled(gesture(press, Button::Active, engine::Cell(0))); }},
    {"story", readStory},
    {"win", readWin},
    {"click", [](Words& words) { return gesture(click, words.word("an object")); }},
    {"drag", readDrag},
    {"shot", readShot},
    // Marks where the mashing test starts mashing from; playing it does nothing.
    {"mash-point", [](Words&) { return Step{[](const Context&) { return nothing(); }}; }},
};

} // namespace

Step Step::read(Words words) {
    const std::string verb = words.word("a step");
    const auto reader = kSteps.find(verb);
    if (reader == kSteps.end()) throw StepError(fmt::format("there is no step '{}'", verb));
    // The order matters: the reader sets its own limit, `within` overrides it, and whatever is
    // left on the line is an error. `label` stays empty here.
    Step step = reader->second(words);
    if (words.accept("within")) step.timeLimit = words.number();
    words.requireEnd();
    return step;
}

} // namespace playtest
