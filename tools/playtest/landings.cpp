#include "playtest/landings.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "playtest/route/world.h"
#include "world/cat/player_platformer_controller.h"

namespace playtest {
namespace {

/// From her position down to the bottom of her box.
constexpr float kFeet = 0.16f;
/// Further than she goes in a frame: she has been carried across the seam of a level or room whose edges are joined.
constexpr float kLeap = 1;

/// How far the point lies outside the view, less the margin; at most 0 inside it.
float outside(engine::Vec2 point, engine::Vec2 centre, engine::Vec2 halfSize, float angle) {
    const engine::Vec2 fromCentre = glm::abs(engine::rotated(point - centre, -angle));
    const engine::Vec2 beyond = fromCentre - (halfSize - LandingWatch::kMargin);
    return std::max(beyond.x, beyond.y);
}

} // namespace

void LandingWatch::look(int frame) {
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    const std::string& now = engine::scenes().activeName();
    if (std::exchange(scene, now) != now || !findCat() || !camera) {
        flight.clear();
        return;
    }

    const engine::Vec2 feet = cat().xy() - engine::Vec2(0, kFeet);
    if (const engine::Vec2 moved = feet - std::exchange(lastFeet, feet); glm::length(moved) > kLeap)
        for (Moment& moment : flight) moment.seam += moved;
    const float rise = cat().Velocity().y;
    // A fall that a story plays is not hers to aim, and a death ends a flight where it happens.
    const bool inTheAir = hasControl() && flying();
    // A bounce, or wind that turns her fall about, ends one flight where the next begins.
    const bool turnedUp = inTheAir && !flight.empty() && lastRise < 0 && rise > 0;
    lastRise = rise;
    if (!flight.empty() && (!inTheAir || turnedUp)) land(feet);
    if (inTheAir) flight.push_back({frame, camera->xy(), camera->halfSize(), camera->object().angle(), {0, 0}});
}

void LandingWatch::land(engine::Vec2 feet) {
    BlindLanding blind{.landing = feet};
    for (const Moment& moment : flight) {
        // Across a seam, the place shows where she sees it: on this side, or beyond the edge it is joined to.
        const float by = std::min(outside(feet, moment.centre, moment.halfSize, moment.angle),
                                  outside(feet - moment.seam, moment.centre, moment.halfSize, moment.angle));
        if (by <= 0) continue;
        if (blind.frames++ == 0) blind.frame = moment.frame;
        blind.by = std::max(blind.by, by);
    }
    if (blind.frames > 0) found.push_back(blind);
    flight.clear();
}

} // namespace playtest
