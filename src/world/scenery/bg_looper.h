#pragma once

#include "engine/scene/component.h"

/// An endless strip made of its first two children, which stand at x = 0 and at x = their width and leapfrog each other
/// to keep the camera between them.
class bgLooper : public engine::Component {
public:
    static void describe(engine::Type<bgLooper>& type) { type.field("moveSpeed", &bgLooper::moveSpeed); }

    void validate() const override;
    void start() override;
    void update() override;

private:
    /// Which tile is the right-hand one.
    std::size_t index = 1;
    /// How far a tile leaps.
    float offset = 0;
    std::array<engine::Ref<engine::Object>, 2> bgChild;
    /// Units per second.
    engine::Vec2 moveSpeed{0};
};
