#pragma once

#include "playtest/route/route.h"
#include "playtest/route/world.h"

namespace playtest {

/// Plays a route on whatever game is running:
///
///     while (player.play(hands)) engine.frame(step, hands.deliver());
///
/// A step that fails is logged as an error, with its line and where the cat was, and ends the route.
class RoutePlayer {
public:
    explicit RoutePlayer(Route toPlay) : route(std::move(toPlay)) {}

    /// Gives the hands their orders for the next frame; false once the route is over.
    bool play(Hands& hands);

    /// For `shot`, which does nothing without one.
    Photographer photographer;
    /// Hears of each step as it ends.
    std::function<void(const Step&)> onStepDone;

private:
    /// Gives whether the present step has ended.
    bool advance(Hands& hands);

    Route route;
    std::size_t current = 0;
    std::optional<engine::Routine> running;
    int framesInStep = 0;
    DeathWatch deaths;
};

} // namespace playtest
