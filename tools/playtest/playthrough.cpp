/*
 * Steps the whole game through its frames with made-up input and a fixed time step, and tallies
 * what happens. play chooses a Driver from the options, gets past the title if another scene is
 * wanted, and then loops: the driver gives orders to the Hands, the Hands deliver input events,
 * and countedFrame runs one frame with them. Frames before that loop are not in the tally.
 * Pictures show the game as the latest frame left it.
 */
#include "playtest/playthrough.h"

#include "core/level_manager.h"
#include "engine/base/clock.h"
#include "engine/scene/scenes.h"
#include "host/fonts/typeface.h"
#include "host/system.h"
#include "playtest/level_picture.h"
#include "playtest/monkey.h"
#include "playtest/route/route_player.h"
#include "sdk/local/local_services.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;

constexpr float kFrame = engine::Clock::kDefaultStep;
// The usage text promises a minute for this, so the two have to change together.
constexpr int kMonkeyFrames = 3600;
constexpr int kLongestTitle = 3600; // frames

engine::EngineOptions engineOptions(const Options& options) {
    engine::DeviceFacts device{.screenSize = options.size,
                               .touch = options.touch,
                               .language = host::systemLanguage(),
                               .version = LANTERNPAW_VERSION,
                               .dataFolder = options.data};
    // At noon it is that day in nearly every time zone.
    if (options.date) device.now = [noon = *options.date + 12h] { return noon; };
    return {.assetRoots = host::assetRoots(),
            .device = std::move(device),
            .seed = options.seed,
            .openTypeface = host::openTypeface};
}

} // namespace

// The options are declared before the game and so are ready when engineOptions reads them. The
// game is the last member and is destroyed first, while the tally that the analytics listener
// writes to still exists. The listener holds this object's address, so a Playthrough must not be
// moved.
Playthrough::Playthrough(Options chosen)
    : options(std::move(chosen)), game(engineOptions(options), {.delayFrames = ServiceOptions::kRepeatableDelay}) {
    game.services().analytics().logged.add(
        [this](const std::string& name, const auto&) { counted.events.push_back(name); });
}

void Playthrough::play() {
    const Driver driver = chooseDriver();
    // An explicit --frames wins. Without it a route runs until its steps end, a monkey for 3600
    // frames, and a run with neither counts no frame and reports the scene as it begins.
    play(driver, options.frames.value_or(options.monkey          ? kMonkeyFrames
                                         : options.route.empty() ? 0
                                                                 : std::numeric_limits<int>::max()));
}

void Playthrough::play(const Driver& driver, int lastFrame) {
    if (!options.scene.empty() && std::ranges::count(engine::ScenePlan::names(), options.scene) == 0)
        throw UsageError(fmt::format("there is no scene '{}'", options.scene));

    game.engine().frame(kFrame);
    if (!options.scene.empty() && options.scene != LevelManager::kTitleScene) passThroughTitle();

    // The driver is asked before the limit is tested, so with --frames 10 a driver that never ends
    // is called 11 times for 10 frames, unless the game quits sooner.
    Hands hands(options.lag);
    while (!engine::device().quitting() && driver(hands) && counted.frames() < lastFrame) countedFrame(hands.deliver());
}

Playthrough::Driver Playthrough::chooseDriver() {
    if (!options.route.empty()) return followRoute();
    if (!options.monkey) return [](Hands&) { return true; };
    // The monkey lives inside the closure and changes with each call, hence mutable.
    return [monkey = Monkey(*options.monkey)](Hands& hands) mutable {
        monkey.play(hands);
        return true;
    };
}

Playthrough::Driver Playthrough::followRoute() {
    if (!std::filesystem::exists(options.route))
        throw UsageError(fmt::format("there is no file {}", options.route.string()));
    // A std::function may be copied along with its target. Sharing the player makes all copies
    // continue the same route.
    const auto player = std::make_shared<RoutePlayer>(Route::load(options.route));
    player->photographer = [this](const std::filesystem::path& file) { saveShot(file); };
    if (options.trace) {
        player->onStepDone = [this](const Step& step) {
            fmt::print(stderr, "{:>6}  {:<64} {}\n", counted.frames(), step.label, describeCat());
        };
    }
    return [player](Hands& hands) { return player->play(hands); };
}

void Playthrough::passThroughTitle() {
    // Press and release go into the same frame, so each turn of the loop below is a fresh tap and
    // no button stays down afterwards.
    const std::array<engine::InputEvent, 2> jumpTap{engine::ButtonEvent{Button::Jump, true},
                                                    engine::ButtonEvent{Button::Jump, false}};
    for (int frame = 0; !engine::scenes().changeDue(); ++frame) {
        if (frame == kLongestTitle) throw std::runtime_error("the title screen never let the game start");
        game.engine().frame(kFrame, jumpTap);
    }
    // This takes the place of the change that is due, so the scene that the title leads to is never entered.
    LevelManager::ChangeScene(options.scene);
    // The change takes effect here, before the counting starts.
    game.engine().frame(kFrame);
}

void Playthrough::countedFrame(std::span<const engine::InputEvent> input) {
    const auto start = std::chrono::steady_clock::now();
    game.engine().frame(kFrame, input);
    // Dividing by a duration leaves a plain number of milliseconds. The push also raises
    // counted.frames(), which is this list's size, so the landings see the first frame as 1.
    counted.logicMilliseconds.push_back((std::chrono::steady_clock::now() - start) / 1.0ms);
    counted.deaths += deaths.died();
    counted.landings.look(counted.frames());
}

void Playthrough::savePictures() {
    if (!options.shot.empty()) saveShot(options.shot);
    if (!options.map.empty()) pictureOfLevel(offscreen()).save(options.map);
}

void Playthrough::saveShot(const std::filesystem::path& file) {
    engine::DrawList list;
    game.engine().draw(list);
    offscreen().render(list, options.size).save(file);
}

// The first call makes the screen, and later pictures reuse it.
host::Offscreen& Playthrough::offscreen() {
    return screen ? *screen : screen.emplace();
}

} // namespace playtest
