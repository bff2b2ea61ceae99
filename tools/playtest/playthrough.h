#pragma once

#include "app/game.h"
#include "host/offscreen.h"
#include "playtest/options.h"
#include "playtest/report.h"
#include "playtest/route/route.h"
#include "playtest/route/world.h"

namespace playtest {

/// One run of the whole game, with no window, as the options describe it.
class Playthrough {
public:
    /// Gives the hands their orders for a frame; false when it has no more.
    using Driver = std::function<bool(Hands&)>;

    explicit Playthrough(Options chosen);

    /// Goes to the first scene and plays to the end. Throws a `UsageError` when the route or the scene doesn't exist.
    void play();
    /// The same, with these orders for at most so many frames, in place of what the options ask for.
    void play(const Driver& driver, int lastFrame = std::numeric_limits<int>::max());
    /// Saves the pictures that were asked for.
    void savePictures();
    const Tally& tally() const { return counted; }

private:
    Driver chooseDriver();
    Driver followRoute();
    void passThroughTitle();
    void countedFrame(std::span<const engine::InputEvent> input);
    void saveShot(const std::filesystem::path& file);
    host::Offscreen& offscreen();

    Options options;
    Tally counted;
    DeathWatch deaths;
    /// Made for the first picture: most runs draw nothing.
    std::optional<host::Offscreen> screen;
    Game game;
};

} // namespace playtest
