/*
 * Fits spawned objects to the painted ground and pairs timed doors with plates. Footing and
 * LanternChain work once, when fit hands them the Site. TimedDoor works later: start gives the
 * door to a plate, Activate only notes the wish, and update carries it out.
 */
#include "challenge/fittings.h"

#include "engine/scene/stage.h"
#include "world/cat/player_platformer_controller.h"
#include "world/switches/door_lock.h"
#include "world/switches/pressure_plate.h"

using engine::Vec2;

namespace {

// In units.
/// Within the cat's reach, so that she needn't stand on the very edge.
constexpr float kLanternSpacing = 3.2f;
constexpr float kWallClearance = 0.4f;
/// She can walk under a lantern that hangs this high.
constexpr float kHeadroom = 0.9f;
constexpr float kDoorway = 0.55f;

} // namespace

void Footing::describe(engine::Type<Footing>& type) {
    type.field("along", &Footing::along).field("offset", &Footing::offset);
}

void Footing::fit(const Site& site) {
    // The top edge, at a share of the width: from (4, -2) with size (4, 3), along 0.5 gives (6, 1)
    // before the offset.
    object().setXy(site.platform.min() + site.platform.size() * Vec2(along, 1) + offset);
}

void LanternChain::describe(engine::Type<LanternChain>& type) {
    type.field("lantern", &LanternChain::lantern)
        .field("lastJump", &LanternChain::lastJump)
        .field("plainGap", &LanternChain::plainGap);
}

void LanternChain::validate() const {
    if (!lantern) throw std::runtime_error("a chain needs its lantern");
}

void LanternChain::fit(const Site& site) {
    const Vec2 near = site.before.max();
    const Vec2 far(site.platform.x, site.platform.max().y);
    if (far.y <= near.y && far.x - near.x <= plainGap) return;

    const float halfway = (near.x + far.x) / 2;
    // From an edge at (4, 1) to one at (12, 5), a lastJump of (3, 0.75) puts the last lantern at
    // (9, 4.25). Across a narrow gap the halfway point lies further right and wins.
    const Vec2 last(std::min(std::max(halfway, far.x - lastJump.x), far.x - kWallClearance),
                    std::max(near.y + kHeadroom, far.y - lastJump.y));
    // The chain never leans backwards: steering right must always pick the next lantern.
    const Vec2 from(std::min(near.x, last.x), near.y);
    // Rounding up keeps the spacing within reach: a distance of 5.96 takes two lanterns, 2.98
    // apart. The headroom keeps the distance above zero, so there is at least one.
    const float count = std::ceil(glm::distance(from, last) / kLanternSpacing);
    for (float link = 1; link <= count; ++link) {
        const Vec2 place = from + (last - from) * (link / count);
        engine::stage().instantiate(*lantern, {place, lantern->transform.position.z}, &object())->name =
            fmt::format("lantern-{}-{}", site.index, link);
    }
}

void TimedDoor::describe(engine::Type<TimedDoor>& type) {
    type.field("door", &TimedDoor::door);
}

void TimedDoor::start() {
    auto plates = engine::stage().findAll<PressurePlate>();
    std::erase_if(plates, [](const auto& plate) {
        return plate->activeType != PressurePlate::ActiveType::time || plate->object().doomed();
    });
    // Taking the minimum of an empty range is undefined.
    if (plates.empty()) return;
    std::ranges::min(plates, {}, [&](const auto& plate) {
        return glm::distance(plate->xy(), xy());
    })->SetTarget(&object());
}

void TimedDoor::update() {
    const auto& cat = PlayerPlatformerController::_instance;
    const bool inDoorway = cat && std::abs(cat->xy().x - xy().x) < kDoorway;
    // Opening is immediate, but closing is tried again each update until she has left the doorway.
    if (wantedOpen != door->isOpen() && (wantedOpen || !inDoorway)) door->Activate(wantedOpen);
}
