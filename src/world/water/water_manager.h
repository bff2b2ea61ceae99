#pragma once

#include "engine/graphics/renderer.h"
#include "engine/scene/tilemap.h"
#include "world/water/water_manager_interface.h"

/// Water as a grid of unit cells that flow into each other, read from a tilemap. The levels use `SimpleWaterManager`.
class WaterManager : public engine::Component, public IWaterManager {
public:
    static constexpr float WATER_EFFECT_THRESHOLD = 0.15f;
    static inline engine::Ref<WaterManager> _instance;

    /// The water in one cell.
    class WaterBlock {
    public:
        float fillValue() const { return fill; }
        void setFillValue(float value);
        /// It holds enough to swim in.
        bool WaterEffect() const { return fill > WATER_EFFECT_THRESHOLD; }

        engine::Cell position{0};
        bool stable = false;

    private:
        float fill = 0;
    };

    static void describe(engine::Type<WaterManager>& type);

    void Init(const ChapterSetting& chapterSetting) override;
    float IsInWater(engine::Vec2 position) const override;
    float IsInWaterAndTrigger(engine::Vec2 position, bool lastInWater, bool& inWater,
                              float inWaterThreshold) const override;
    float CatFloatingAcceleration() const override { return floatingForce; }
    float FloatingForceObj() const override { return floatingForceObject; }
    bool CanUpdate() const override { return activeAndEnabled(); }
    void UpdateM() override {}
    void FixedUpdateM() override {}

    /// Null in a solid tile and outside the grid.
    WaterBlock* TryGetWaterBlock(int x, int y, bool createNew);
    /// The position counts from the grid's lowest cell.
    void TrySetWaterBlockUnstable(engine::Cell position);
    /// Lets the water run for one physics step.
    void flow();

    void validate() const override;
    void awake() override;
    void onEnable() override { _instance = this; }
    void onDisable() override;
    void lateUpdate() override;

private:
    bool solid(engine::Cell cell) const;
    /// Where in `waterblocks` a cell that can hold water is kept.
    std::optional<std::size_t> indexOf(engine::Cell cell) const;
    float fillAt(engine::Cell cell) const;
    void flowFrom(WaterBlock& block);
    void spread(WaterBlock& block, WaterBlock* left, WaterBlock* right) const;

    /// The solid tiles, and those that start as water.
    engine::Ref<engine::Tilemap> tilemap;
    engine::Ref<engine::Tilemap> waterMap;
    float vSpeed = 7;
    float hSpeed = 5;
    const engine::Material* waterMaterial = nullptr;
    /// A unit square that is kept over the view, for the material to draw on.
    engine::Ref<engine::Renderer> sheet;
    float floatingForce = 25;
    float floatingForceObject = 25;

    /// Half the view.
    engine::Vec2 camSize{0};
    /// Column by column, from the cell `offset`.
    std::vector<std::optional<WaterBlock>> waterblocks;
    engine::Cell offset{0};
    engine::Cell gridSize{0};
};
