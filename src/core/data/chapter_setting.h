#pragma once

#include "engine/data/type.h"

/// How the cat moves in a chapter. Speeds are units per second; modifiers are factors.
class ChapterSetting_Cat {
public:
    static void describe(engine::Type<ChapterSetting_Cat>& type);

    float MaxSpeed() const { return _maxSpeed; }
    float JumpTakeOffSpeed() const { return _jumpTakeOffSpeed; }
    float GravityModifier() const { return _gravityModifier; }
    float WaterMaxSpeedModifier() const { return _waterMaxSpeedModifier; }
    float WaterJumpTakeOffSpeed() const { return _waterJumpTakeOffSpeed; }
    float WaterGravityModifier() const { return _waterGravityModifier; }
    /// The fastest she sinks; negative for no limit.
    float WaterGravityMaxSpeed() const { return _waterGravityMaxSpeed; }

private:
    float _maxSpeed = 3;
    float _jumpTakeOffSpeed = 5;
    float _gravityModifier = 1;
    float _waterMaxSpeedModifier = 0.6f;
    float _waterJumpTakeOffSpeed = 5.5f;
    float _waterGravityModifier = 0.4f;
    float _waterGravityMaxSpeed = -1;
};

/// What differs from chapter to chapter.
class ChapterSetting {
public:
    static void describe(engine::Type<ChapterSetting>& type);

    bool AdvancedCheckpoint() const { return _advancedCheckpoint; }
    /// Null leaves the cat her own tuning.
    const ChapterSetting_Cat* CatSetting() const { return _catSetting; }
    float CatFloatingAcceleration() const { return _catFloatingAcceleration; }
    float FloatingForceObject() const { return _floatingForceObject; }

private:
    bool _advancedCheckpoint = false;
    const ChapterSetting_Cat* _catSetting = nullptr;
    float _catFloatingAcceleration = 25;
    float _floatingForceObject = 25;
};
