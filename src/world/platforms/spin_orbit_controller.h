#pragma once

#include "core/activable.h"
#include "core/updatable.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Standable;

/// Turns a ring of objects, most often platforms on chains, about its centre. A switch starts and stops it.
class SpinOrbitController : public engine::Component, public IUpdatable, public IActivable {
public:
    static void describe(engine::Type<SpinOrbitController>& type);

    bool CanUpdate() const override { return activeAndEnabled(); }
    void UpdateM() override;
    void FixedUpdateM() override {}
    void Activate(bool on) override { _activated = on; }

    void validate() const override;
    void awake() override;
    void start() override;
    void onDestroy() override;
    void drawGizmos(engine::Gizmos& gizmos) const override;

private:
    void UpdateObjects();
    void layChain(std::size_t chain, engine::Vec3 end) const;

    /// Degrees per second, anticlockwise.
    float _spinSpeed = 1;
    float _orbitRadius = 1;
    float _startAngle = 90;
    bool _activated = true;

    int _amountOfObjects = 1;
    const engine::Template* _objectTemplate = nullptr;
    engine::Ref<engine::Object> _objectContainer;

    int _chainSegmentCount = 3;
    const engine::Template* _chainTemplate = nullptr;
    engine::Ref<engine::Object> _chainContainer;
    /// Where on an object its chain ends.
    engine::Vec3 _chainOnPlatformOffset{0};

    float _angle = 0;
    std::vector<engine::Ref<Standable>> _standables;
};
