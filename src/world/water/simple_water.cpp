/*
 * Keeps a level's water as rectangles, each filled to a share of its height, and answers how deep
 * a point lies and where the next surface below it is. Areas join the level's manager in `start`
 * and leave it in `onDestroy`. `SetFill` moves a surface and hands the new fill to the pictures,
 * while the manager works out surfaces afresh at each query.
 */
#include "world/water/simple_water.h"

#include "core/data/chapter_setting.h"
#include "core/game_manager.h"
#include "engine/graphics/renderer.h"
#include "engine/math/easing.h"

using engine::Vec2;

namespace {

// Null when the level has no manager or one of another kind; its areas then stay unregistered.
SimpleWaterManager* levelWater() {
    return dynamic_cast<SimpleWaterManager*>(GameManager::WaterManager());
}

} // namespace

void SimpleWaterArea::describe(engine::Type<SimpleWaterArea>& type) {
    type.field("_renderer", &SimpleWaterArea::_renderer)
        .field("depths", &SimpleWaterArea::depths)
        .field("_fillValue", &SimpleWaterArea::_fillValue, &SimpleWaterArea::updateView);
    type.method("SetFill", &SimpleWaterArea::SetFill).method("AddFill", &SimpleWaterArea::AddFill);
}

void SimpleWaterArea::SetFill(float fillValue) {
    _fillValue = engine::clamp01(fillValue);
    updateView();
}

// Depth counts in units, not as a share of the height: 0.4 below the surface gives 0.4. Above the
// surface the difference is negative, and the clamp makes it 0.
float SimpleWaterArea::IsInWater(Vec2 point) const {
    const bool inside = point.y >= position().y && std::abs(point.x - position().x) <= object().local().scale.x / 2;
    return inside ? engine::clamp01(SurfacePos() - point.y) : 0;
}

void SimpleWaterArea::start() {
    if (SimpleWaterManager* water = levelWater()) water->RegisterArea(*this);
    if (!_renderer) return;
    _renderer->material().setVector("_Scale", {object().local().scale, 1, 0});
    _renderer->material().setFloats("_HeightOffset", _waveOffset);
}

void SimpleWaterArea::onDestroy() {
    if (SimpleWaterManager* water = levelWater()) water->UnregisterArea(*this);
}

void SimpleWaterArea::updateView() {
    for (const auto& picture : {_renderer, depths})
        if (picture) picture->material().setFloat("_FillUvHeight", _fillValue);
}

void SimpleWaterManager::RegisterArea(SimpleWaterArea& area) {
    if (std::count(_areas.begin(), _areas.end(), &area) == 0) _areas.emplace_back(&area);
}

void SimpleWaterManager::Init(const ChapterSetting& chapterSetting) {
    catLift = chapterSetting.CatFloatingAcceleration();
    objectLift = chapterSetting.FloatingForceObject();
}

// The area stays null when the point is dry, and the first one registered wins a tie. A raw depth
// of 0.5 comes out as 0.5 * 1.5 = 0.75, while 0 and 1 stay as they are.
SimpleWaterManager::Sounding SimpleWaterManager::deepestAt(Vec2 position) const {
    Sounding deepest;
    for (const auto& area : _areas)
        if (const float depth = area ? area->IsInWater(position) : 0; depth > deepest.depth)
            deepest = {depth, area.get()};
    // Eased out, so that the lift is strong soon below the surface.
    deepest.depth *= 2 - deepest.depth;
    return deepest;
}

std::optional<float> SimpleWaterManager::surfaceBelow(Vec2 point) const {
    std::optional<float> highest;
    for (const auto& area : _areas) {
        if (!area) continue;
        const float bottom = area->position().y;
        if (bottom > point.y || std::abs(point.x - area->position().x) > area->object().local().scale.x / 2) continue;
        // A point under water gets its own height back: with the surface at 2, a point at 5 gives
        // 2 and one at 1 gives 1. `Pour` relies on this to tell that its mouth is submerged.
        const float top = std::min(area->SurfacePos(), point.y);
        if (!highest || top > *highest) highest = top;
    }
    return highest;
}

float SimpleWaterManager::IsInWater(Vec2 position) const {
    return deepestAt(position).depth;
}

float SimpleWaterManager::IsInWaterAndTrigger(Vec2 position, bool lastInWater, bool& inWater,
                                              float inWaterThreshold) const {
    const Sounding deepest = deepestAt(position);
    inWater = deepest.depth >= inWaterThreshold;
    if (inWater != lastInWater && deepest.area) deepest.area->TriggerWater();
    return deepest.depth;
}
