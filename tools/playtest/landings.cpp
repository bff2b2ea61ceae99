#include "playtest/landings.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "playtest/route/world.h"
#include "world/cat/player_platformer_controller.h"
#include "world/machines/player_killer.h"
#include "world/tags.h"

namespace playtest {
namespace {

/// From her position down to the bottom of her box.
constexpr float kFeet = 0.16f;
/// Further than she goes in a frame: she has been carried across the seam of a level or room whose edges are joined.
constexpr float kLeap = 1;
/// How far down to look for what lies under her.
constexpr float kDeepest = 30;
/// The ground under a hazard, give or take.
constexpr float kSeat = 0.01f;

/// How far the point lies outside the view, less the margin; at most 0 inside it.
float outside(engine::Vec2 point, engine::Vec2 centre, engine::Vec2 halfSize, float angle) {
    const engine::Vec2 fromCentre = glm::abs(engine::rotated(point - centre, -angle));
    const engine::Vec2 beyond = fromCentre - (halfSize - LandingWatch::kMargin);
    return std::max(beyond.x, beyond.y);
}

/// Thorns, or a killing haze that is drawn; an unseen one at the bottom of a pit is the pit's, and the pit shows.
bool isShownHazard(const engine::BoxCollider& box) {
    const engine::Object& object = box.object();
    return box.isTrigger() && box.enabled() && object.active() &&
           (object.tag == tags::kTrap || object.get<PlayerKiller>()) && object.getInChildren<engine::SpriteRenderer>();
}

/// The top of the first hazard straight down from her feet, above the ground there.
std::optional<engine::Vec2> hazardUnder(engine::Vec2 feet) {
    const engine::Filter solid{.layers = engine::allLayersBut(kPassableLayer), .except = &cat().object()};
    const engine::Hit ground = engine::physics().raycast(feet, {0, -1}, kDeepest, solid);
    const float floor = feet.y - (ground ? ground.distance : kDeepest);
    std::optional<engine::Vec2> top;
    for (const engine::Ref<engine::BoxCollider>& box : engine::stage().findAll<engine::BoxCollider>()) {
        if (!isShownHazard(*box)) continue;
        const engine::Rect area = box->bounds();
        if (feet.x < area.x || feet.x > area.max().x || area.max().y < floor - kSeat || area.y > feet.y) continue;
        if (const float y = area.max().y; !top || y > top->y) top = engine::Vec2(feet.x, std::min(y, feet.y));
    }
    return top;
}

} // namespace

void LandingWatch::look(int frame) {
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    const std::string& now = engine::scenes().activeName();
    if (std::exchange(scene, now) != now || !findCat() || !camera) {
        flight.clear();
        hazard = {};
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
    if (!inTheAir) return;
    flight.push_back({frame, camera->xy(), camera->halfSize(), camera->object().angle(), {0, 0}});
    lookDown(feet, frame, flight.back());
}

void LandingWatch::lookDown(engine::Vec2 feet, int frame, const Moment& view) {
    const std::optional<engine::Vec2> under = hazardUnder(feet);
    const float by = under ? outside(*under, view.centre, view.halfSize, view.angle) : 0;
    if (by <= 0) return;
    if (hazard.frames++ == 0) hazard.frame = frame;
    if (by > hazard.by) {
        hazard.by = by;
        hazard.point = *under;
    }
}

void LandingWatch::land(engine::Vec2 feet) {
    OutOfView blind{.point = feet};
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
    if (hazard.frames > 0) hazards.push_back(hazard);
    hazard = {};
}

} // namespace playtest
