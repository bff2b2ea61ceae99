#pragma once

#include "engine/scene/component.h"

/// A bounce pad: it launches the cat for as long as she is in it.
class JumpMushroom : public engine::Component {
public:
    static void describe(engine::Type<JumpMushroom>& type);

    static engine::Vec2 DegreeToVector2(float degrees) { return engine::direction(degrees); }
    static engine::Vec2 RadianToVector2(float radians) { return DegreeToVector2(glm::degrees(radians)); }

    void start() override { aim(); }
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void aim() { direction = useDegree ? DegreeToVector2(degree) : object().up(); }

    /// Units per second.
    float force = 0;
    /// Off, a pad that turns takes its aim along.
    bool fixDirection = true;
    /// It launches at `degree` instead of along its own up.
    bool useDegree = false;
    float degree = 90;

    engine::Vec2 direction{0};
    bool entered = false;
};
