#include "world/water/pour.h"

#include "core/game_manager.h"
#include "engine/physics/physics.h"
#include "world/tags.h"
#include "world/water/simple_water.h"

namespace {

/// Far enough for any stream in a level.
constexpr float kFarthest = 40;
/// More than a shelf is thick.
constexpr float kPastShelf = 0.25f;

/// The top of whatever solid lies below the point: the ground, a hatch or a box. A stream falls past the edge of a
/// shelf, and past the cat, who only walks through it.
std::optional<float> solidBelow(engine::Vec2 point) {
    for (float travelled = 0; travelled < kFarthest;) {
        const engine::Vec2 from = point - engine::Vec2(0, travelled);
        const engine::Hit hit = engine::physics().raycast(from, {0, -1}, kFarthest - travelled);
        if (!hit) return std::nullopt;
        const std::string& tag = hit.collider->object().tag;
        if (tag != tags::kPlatform && tag != tags::kPlayer) return hit.point.y;
        travelled += hit.distance + kPastShelf;
    }
    return std::nullopt;
}

std::optional<float> higher(std::optional<float> a, std::optional<float> b) {
    return a && b ? std::max(*a, *b) : a ? a : b;
}

} // namespace

void Pour::describe(engine::Type<Pour>& type) {
    type.field("fall", &Pour::fall).field("splash", &Pour::splash);
}

void Pour::validate() const {
    if (!fall || !splash) throw std::invalid_argument("a pour needs its fall and its splash");
}

void Pour::lateUpdate() {
    const engine::Transform& mouth = object().world();
    const engine::Vec2 foot = xy() + engine::Vec2(kFootX * mouth.scale.x, 0);
    const auto* water = dynamic_cast<const SimpleWaterManager*>(GameManager::WaterManager());
    // An empty pool reaches into the ground under it, so the ground may be higher than its bottom.
    const std::optional<float> surface = higher(water ? water->surfaceBelow(foot) : std::nullopt, solidBelow(foot));

    const float length = surface ? std::max(kShortest, foot.y - *surface) : kNaturalLength;
    const float height = std::abs(mouth.scale.y);
    if (height > 0) fall->setLocalScale({fall->local().scale.x, length / (kNaturalLength * height)});
    // A mouth under water makes no splash.
    const bool splashes = surface && *surface < foot.y;
    splash->setActive(splashes);
    if (splashes) splash->setXy({foot.x, *surface});
}
