#pragma once

#include "engine/scene/component.h"
#include "world/water/water_manager_interface.h"

namespace engine {
class Renderer;
}

/// A rectangle of water. Its object stands at the middle of its bottom edge and is scaled to its size.
class SimpleWaterArea : public engine::Component {
public:
    static constexpr int UNIT_SIZE = 32;
    static constexpr int WAVE_POINT_PER_UNIT = 8;

    static void describe(engine::Type<SimpleWaterArea>& type);

    /// How much of its height is filled, from 0 to 1.
    float FillValue() const { return _fillValue; }
    void SetFill(float fillValue);
    void AddFill(float fillValue) { SetFill(_fillValue + fillValue); }
    float SurfacePos() const { return position().y + object().local().scale.y * _fillValue; }
    /// 0 at the surface and outside, 1 from one unit below it.
    float IsInWater(engine::Vec2 point) const;
    /// Something has gone in or come out. The water takes no notice.
    void TriggerWater() const {}

    /// For sorting: the higher surface first, and missing areas last.
    static bool comesBefore(const engine::Ref<SimpleWaterArea>& a, const engine::Ref<SimpleWaterArea>& b) {
        return a && (!b || a->SurfacePos() > b->SurfacePos());
    }

    void awake() override { SetFill(_fillValue); }
    void start() override;
    void onDestroy() override;

private:
    void updateView();

    engine::Ref<engine::Renderer> _renderer;
    /// A second picture, behind what is in the water, which lets the one in front be clear enough to see through.
    engine::Ref<engine::Renderer> depths;
    float _fillValue = 1;
    std::array<float, UNIT_SIZE * WAVE_POINT_PER_UNIT> _waveOffset{};
};

/// A level's water as the sum of its areas.
class SimpleWaterManager final : public IWaterManager {
public:
    void RegisterArea(SimpleWaterArea& area);
    void UnregisterArea(const SimpleWaterArea& area) { std::erase(_areas, &area); }

    void Init(const ChapterSetting& chapterSetting) override;
    float IsInWater(engine::Vec2 position) const override;
    float IsInWaterAndTrigger(engine::Vec2 position, bool lastInWater, bool& inWater,
                              float inWaterThreshold) const override;
    /// The highest surface straight below the point, or the floor of an empty area: none when no area lies there.
    std::optional<float> surfaceBelow(engine::Vec2 point) const;
    float CatFloatingAcceleration() const override { return catLift; }
    float FloatingForceObj() const override { return objectLift; }

    bool CanUpdate() const override { return true; }
    void UpdateM() override {}
    void FixedUpdateM() override {}

private:
    struct Sounding {
        float depth = 0;
        const SimpleWaterArea* area = nullptr;
    };

    Sounding deepestAt(engine::Vec2 position) const;

    std::vector<engine::Ref<SimpleWaterArea>> _areas;
    float catLift = 0;
    float objectLift = 0;
};
