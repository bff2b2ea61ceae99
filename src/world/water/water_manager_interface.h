#pragma once

#include "core/updatable.h"
#include "engine/math/vector.h"

class ChapterSetting;

/// Tells how deep under water a point lies, from 0 to 1, and how hard the water lifts.
class IWaterManager : public IUpdatable {
public:
    virtual ~IWaterManager() = default;

    virtual void Init(const ChapterSetting& chapterSetting) = 0;
    virtual float IsInWater(engine::Vec2 position) const = 0;
    /// The same depth. `inWater` becomes whether it reaches the threshold.
    virtual float IsInWaterAndTrigger(engine::Vec2 position, bool lastInWater, bool& inWater,
                                      float inWaterThreshold) const = 0;
    virtual float CatFloatingAcceleration() const = 0;
    virtual float FloatingForceObj() const = 0;
};
