#pragma once

#include "engine/data/type.h"

/// One achievement: tiers of targets on the same measure.
class AchievementData {
public:
    static void describe(engine::Type<AchievementData>& type) { type.field("id", &AchievementData::id); }

    const std::string& Id() const { return id; }

    void SaveProgress() {}
    void AddProgress(float /*amount*/) {}

private:
    std::string id;
};
