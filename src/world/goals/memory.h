#pragma once

#include "world/goals/memory_star.h"

/// A memory waiting at the end of a road. Taken, it bursts into stars.
class Memory : public engine::Component {
public:
    static void describe(engine::Type<Memory>& type);

    /// Called by the pickup's animation.
    void createMemoryStar();

    void validate() const override;
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    /// Hears when the memory's story ends.
    engine::Ref<engine::Object> storyCallback;
    engine::Ref<MemoryStar> memoryStar;
    bool endLevel = false;
};
