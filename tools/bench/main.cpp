// Measures the game against its budgets, in a real window, by playing the levels' routes. scripts/bench runs it.

#include "app/game.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "host/fonts/typeface.h"
#include "host/gl_renderer.h"
#include "host/sound_device.h"
#include "host/system.h"
#include "host/window.h"
#include "playtest/report.h"
#include "playtest/route/route_player.h"
#include "world/cat/player_platformer_controller.h"

#include <sys/resource.h>

#include <numeric>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

constexpr engine::Vec2 kWindowSize{1280, 720};
/// While the routes are played, frames are painted in pairs, so many in a round. In play every frame is painted, and a
/// painted frame leaves the caches cold for the next, so only what follows a painted frame is timed: the next frame's
/// logic, and the second painting of a pair.
constexpr int kRound = 8;
constexpr int kPaintedInRound = 2;

/// The highest value that was seen, and where.
struct Peak {
    void see(double seen, const std::string& place = engine::scenes().activeName()) {
        if (seen > value) *this = {seen, place};
    }

    double value = 0;
    std::string where;
};

double millisecondsSince(Stopwatch::time_point start) {
    return (Stopwatch::now() - start) / 1.0ms;
}

double mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

/// The mean of all but the slowest tenth: among few frames, one that loads a picture would outweigh the rest.
double typical(std::vector<double> values) {
    std::ranges::sort(values);
    values.resize(values.size() - values.size() / 10);
    return mean(values);
}

/// What the renderer would need for the picture, so that frames count though they aren't painted.
double drawCallsOf(const engine::DrawList& list) {
    std::size_t calls = list.backdrop.batches().size() + list.world.batches().size() + list.screen.batches().size();
    for (const auto* passes : {&list.afterSky, &list.imageEffects})
        for (const engine::ImagePass& pass : *passes)
            calls += pass.mesh ? pass.mesh->batches().size() : !!pass.material;
    return static_cast<double>(calls);
}

std::vector<std::string> levelsWithRoutes(const std::filesystem::path& routes) {
    std::vector<std::string> levels;
    for (int chapter = 1; chapter <= LevelManager::kChapters; ++chapter)
        for (int number = 1; number <= LevelManager::chapterLastLevel[chapter - 1]; ++number)
            levels.push_back(LevelManager::getLevelName(chapter, number));
    std::erase_if(levels, [&](const std::string& level) { return !exists(routes / (level + ".route")); });
    return levels;
}

class Bench {
public:
    explicit Bench(std::filesystem::path routesFolder) : routes(std::move(routesFolder)) {}

    void showTitle() {
        do frame({}, true);
        while (!renderer.sceneShown());
    }

    void startGame() {
        const std::array<engine::InputEvent, 2> jumpTap{engine::ButtonEvent{engine::Button::Jump, true},
                                                        engine::ButtonEvent{engine::Button::Jump, false}};
        while (engine::scenes().activeName() == LevelManager::kTitleScene) frame(jumpTap, false);
    }

    void dieIn(const std::string& level) {
        enter(level);
        PlayerPlatformerController& cat = *PlayerPlatformerController::_instance;
        PlayerPlatformerController::deadCount = 0;
        cat.invincible = cat.StoryInvincible = false;
        cat.die(true, "Bench");
        for (const int before = engine::scenes().entered(); engine::scenes().entered() == before;) frame({}, false);
    }

    /// Gives the milliseconds of the frames that were painted right after another.
    std::vector<double> play(const std::string& level, bool everyFrame) {
        enter(level);
        logic.clear();
        drawn.clear();
        playtest::RoutePlayer player(playtest::Route::load(routes / (level + ".route")));
        playtest::Hands hands;
        for (int count = 0; player.play(hands); ++count)
            frame(hands.deliver(), everyFrame || count % kRound < kPaintedInRound);

        const nlohmann::ordered_json timings = playtest::timings(logic);
        meanLogic.see(timings["mean"], level);
        slowLogic.see(timings["p99"], level);
        return drawn;
    }

    Peak meanLogic, slowLogic, sceneChange, drawCalls;

private:
    void enter(const std::string& level) {
        if (GameManager::_instance) GameManager::_instance->fullClean();
        LevelManager::ChangeScene(level);
        frame({}, true);
        while (!renderer.sceneShown()) {
            std::this_thread::sleep_for(5ms);
            frame({}, true);
        }
    }

    void frame(std::span<const engine::InputEvent> input, bool draw) {
        // In play the frame before a change ends by waiting for the display, while the next scene is read in the
        // background, and frames that aren't painted here take next to no time. The title is read at the start, where
        // the game doesn't wait for it either.
        if (engine::scenes().changeDue() && engine::scenes().entered() > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(engine::Clock::kDefaultStep));
        const int scenesBefore = engine::scenes().entered();
        const bool afterPainting = std::exchange(paintedLast, false);
        const auto start = Stopwatch::now();
        game.engine().frame(engine::Clock::kDefaultStep, input);
        if (afterPainting) logic.push_back(millisecondsSince(start));
        sound.play(engine::audio().commands());
        game.engine().draw(picture);
        drawCalls.see(drawCallsOf(picture));

        const bool changing = engine::scenes().entered() != scenesBefore || !renderer.sceneShown();
        if (!draw && !changing) return;
        window.poll();
        renderer.render(picture, kWindowSize);
        window.present();
        paintedLast = true;
        if (changing) {
            if (engine::scenes().activeName() != LevelManager::kTitleScene) sceneChange.see(millisecondsSince(start));
        } else if (afterPainting) {
            drawn.push_back(millisecondsSince(start));
        }
    }

    std::filesystem::path routes;
    // As in the game, the title is read while the window opens.
    Game game{{.assetRoots = host::assetRoots(), .openTypeface = host::openTypeface},
              {ServiceOptions::kRepeatableDelay}};
    host::Window window{"Lanternpaw", kWindowSize};
    host::Renderer renderer{host::Renderer::Loading::Streamed};
    host::SoundDevice sound;
    engine::DrawList picture;
    std::vector<double> logic, drawn;
    bool paintedLast = false;
};

void print(const char* what, const Peak& peak, const char* budget) {
    fmt::print("{:<44}{:>9.3f}   {:<12}{}\n", what, peak.value, budget, peak.where);
}

} // namespace

int main(int count, char** arguments) try {
    host::returnLargeBlocksWhenFreed();
    if (count < 3) {
        fmt::print(stderr, "Usage: bench ROUTES_FOLDER START_IN_NANOSECONDS_SINCE_1970 [LEVEL]...\n");
        return EXIT_FAILURE;
    }
    // What the renderer notes is for whoever measures it, such as a kind of draw that the driver wasn't shown ahead.
    const engine::log::Listener console([](engine::log::Level level, const std::string& message) {
        if (level == engine::log::Level::Info) fmt::print(stderr, "note: {}\n", message);
        host::printTrouble(level, message);
    });
    Bench bench(arguments[1]);
    bench.showTitle();
    const std::chrono::nanoseconds launched(std::stoll(arguments[2]));
    const double startUp = (std::chrono::system_clock::now().time_since_epoch() - launched) / 1.0s;
    bench.startGame();

    std::vector<std::string> levels(arguments + 3, arguments + count);
    if (levels.empty()) levels = levelsWithRoutes(arguments[1]);
    Peak heaviest;
    for (const std::string& level : levels) {
        bench.dieIn(level);
        heaviest.see(typical(bench.play(level, false)), level);
    }
    const double framesPerSecond = 1000 / mean(bench.play(heaviest.where, true));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    fmt::print("{:<44}{:>9}   {:<12}{}\n", "", "measured", "budget", "worst in");
    print("game logic per frame, mean (ms)", bench.meanLogic, "0.2");
    print("game logic per frame, p99 (ms)", bench.slowLogic, "1");
    print("longest frame at a scene change (ms)", bench.sceneChange, "16");
    print("start to the title's first frame (s)", {startUp}, "0.4");
    print("frames a second in the heaviest level", {framesPerSecond, heaviest.where}, "60 or more");
    print("draw calls per frame", bench.drawCalls, "40");
    print("peak memory (MiB)", {static_cast<double>(usage.ru_maxrss) / 1024}, "200");
} catch (const std::exception& failure) {
    fmt::print(stderr, "bench: {}\n", failure.what());
    return EXIT_FAILURE;
}
