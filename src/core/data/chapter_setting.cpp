/*
 * Binds a chapter's tuning to its data names, in two types: the chapter's own values, and the
 * cat's movement, which the chapter points to.
 */
#include "core/data/chapter_setting.h"

#include "engine/data/assets.h"

// A member function, because the fields are private and their addresses can be taken only with
// access to them.
void ChapterSetting_Cat::describe(engine::Type<ChapterSetting_Cat>& type) {
    type.field("_maxSpeed", &ChapterSetting_Cat::_maxSpeed)
        .field("_jumpTakeOffSpeed", &ChapterSetting_Cat::_jumpTakeOffSpeed)
        .field("_gravityModifier", &ChapterSetting_Cat::_gravityModifier)
        .field("_waterMaxSpeedModifier", &ChapterSetting_Cat::_waterMaxSpeedModifier)
        .field("_waterJumpTakeOffSpeed", &ChapterSetting_Cat::_waterJumpTakeOffSpeed)
        .field("_waterGravityModifier", &ChapterSetting_Cat::_waterGravityModifier)
        .field("_waterGravityMaxSpeed", &ChapterSetting_Cat::_waterGravityMaxSpeed);
}

void ChapterSetting::describe(engine::Type<ChapterSetting>& type) {
    // `_catSetting` is a pointer, so several chapters can share one setting.
    type.field("_advancedCheckpoint", &ChapterSetting::_advancedCheckpoint)
        .field("_catSetting", &ChapterSetting::_catSetting)
        .field("_catFloatingAcceleration", &ChapterSetting::_catFloatingAcceleration)
        .field("_floatingForceObject", &ChapterSetting::_floatingForceObject);
}
