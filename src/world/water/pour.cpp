#include "world/water/pour.h"

#include "core/game_manager.h"
#include "world/water/simple_water.h"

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
    surface = water ? water->surfaceBelow(foot) : std::nullopt;

    const float length = surface ? std::max(kShortest, foot.y - *surface) : kNaturalLength;
    const float height = std::abs(mouth.scale.y);
    if (height > 0) fall->setLocalScale({fall->local().scale.x, length / (kNaturalLength * height)});
    splash->setActive(surface.has_value());
    if (surface) splash->setXy({foot.x, *surface});
}
