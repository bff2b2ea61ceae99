#pragma once

#include "engine/physics/collider.h"
#include "world/tags.h"

/// Switches an object on when the cat first walks in.
class UnlockRegion : public engine::Component {
public:
    static void describe(engine::Type<UnlockRegion>& type) { type.field("unlockTarget", &UnlockRegion::unlockTarget); }

    void onTriggerEnter(engine::Collider& other) override {
        if (isCat(other) && !std::exchange(actived, true) && unlockTarget) unlockTarget->setActive(true);
    }

private:
    engine::Ref<engine::Object> unlockTarget;
    bool actived = false;
};
