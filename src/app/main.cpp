#include "app/game.h"
#include "engine/audio/audio.h"
#include "host/fonts/typeface.h"
#include "host/frame_pacer.h"
#include "host/gl_renderer.h"
#include "host/sound_device.h"
#include "host/system.h"
#include "host/window.h"

#include <getopt.h>

#include <algorithm>
#include <iterator>
#include <random>

namespace {

constexpr engine::Vec2 kFirstWindowSize{1280, 720};
constexpr int kBadArguments = 2;

constexpr const char* kUsage = R"(Usage: lanternpaw [--data DIR] [--touch]

  --data DIR  keep the player's files in DIR instead of the user's data folder
  --touch     show the on-screen controls
  --help      show this
  --version   show the version

Arrows or WASD move, Space or Z jumps, X or E acts, Escape pauses and goes back.
On a gamepad: the stick or the pad, A and X; Start begins and pauses, Back goes back.
)";

/// While the player is away the game stands still, as a phone's does in the background: no frame runs, no time is
/// counted, nothing sounds and the processor rests. The picture is only shown again when the window has lost it.
void standStill(Game& game, host::Window& window, host::Renderer& renderer, host::SoundDevice& sound,
                const engine::DrawList& picture) {
    game.engine().setFocused(false);
    sound.setPaused(true);
    while (window.away() && !window.closed()) {
        if (!window.wait()) continue;
        renderer.render(picture, window.pixels());
        window.present();
    }
    sound.setPaused(false);
}

void runFrames(Game& game, host::Window& window, host::Renderer& renderer, host::SoundDevice& sound) {
    engine::Device& device = engine::device();
    engine::DrawList picture;
    host::FramePacer pacer;
    std::vector<engine::InputEvent> input;
    while (!window.closed() && !device.quitting()) {
        const float seconds = pacer.wait(device.targetFrameRate > 0 ? device.targetFrameRate : window.refreshRate());
        // What came with the window's leaving, such as the release of the keys held, is for the frame after it.
        std::ranges::move(window.poll(), std::back_inserter(input));
        if (window.away()) {
            standStill(game, window, renderer, sound, picture);
            pacer.restart();
            continue;
        }
        device.screenSize = window.pixels();
        game.engine().setFocused(true);
        game.engine().frame(seconds, input);
        input.clear();
        sound.play(engine::audio().commands());
        game.engine().draw(picture);
        renderer.render(picture, device.screenSize);
        window.present();
    }
}

/// Gives whether the game ended well.
bool play(engine::DeviceFacts facts) {
    // The game reads its title while the window opens; each frame then tells it the window's real size.
    facts.screenSize = kFirstWindowSize;
    Game game({.assetRoots = host::assetRoots(),
               .device = std::move(facts),
               .seed = std::random_device()(),
               .openTypeface = host::openTypeface});
    host::Window window("Lanternpaw", kFirstWindowSize);
    host::Renderer renderer(host::Renderer::Loading::Streamed);
    host::SoundDevice sound;

    // Caught while the game still stands, so that the error gets into its report.
    return engine::log::guarded([&] { runFrames(game, window, renderer, sound); });
}

} // namespace

int main(int count, char** arguments) {
    host::returnLargeBlocksWhenFreed();
    engine::DeviceFacts facts{.language = host::systemLanguage(),
                              .version = LANTERNPAW_VERSION,
                              .dataFolder = host::userDataFolder(),
                              .openPage = host::openPage};

    const option options[]{{"data", required_argument, nullptr, 'd'},
                           {"touch", no_argument, nullptr, 't'},
                           {"help", no_argument, nullptr, 'h'},
                           {"version", no_argument, nullptr, 'v'},
                           {}};
    int chosen = 0;
    while (chosen != '?' && (chosen = getopt_long(count, arguments, "h", options, nullptr)) != -1) {
        switch (chosen) {
        case 'd': facts.dataFolder = optarg; break;
        case 't': facts.touch = true; break;
        case 'h': fmt::print("{}", kUsage); return EXIT_SUCCESS;
        case 'v': fmt::print("Lanternpaw {}\n", facts.version); return EXIT_SUCCESS;
        }
    }
    if (chosen == '?' || optind < count) {
        fmt::print(stderr, "{}", kUsage);
        return kBadArguments;
    }

    const engine::log::Listener console(host::printTrouble);
    bool endedWell = false;
    engine::log::guarded([&] { endedWell = play(std::move(facts)); });
    return endedWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
