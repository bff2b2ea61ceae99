#pragma once

#include "core/activable.h"
#include "engine/scene/component.h"

namespace engine {
struct Clip;
struct Template;
} // namespace engine

/// A cannon of the eye's arena, which its plate fires.
class BossKiller : public engine::Component, public IActivable {
public:
    static void describe(engine::Type<BossKiller>& type);

    void Activate(bool on) override;

    void validate() const override;

private:
    const engine::Template* bubble = nullptr;
    engine::Ref<engine::Object> boss;
};

/// The cannon's shot. It flies to the eye ever faster, and never misses.
class Bubble : public engine::Component {
public:
    static void describe(engine::Type<Bubble>& type);

    void start() override;
    void update() override;

    engine::Ref<engine::Object> target;

private:
    void burst();

    /// Units per second squared.
    float acceleration = 0;
    const engine::Clip* _spawnSound = nullptr;
    const engine::Clip* _hitSound = nullptr;

    float speed = 0;
    /// It has arrived.
    bool remove = false;
};
