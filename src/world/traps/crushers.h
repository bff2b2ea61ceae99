#pragma once

#include "core/activable.h"
#include "core/audio/sound_records.h"
#include "engine/scene/component.h"

namespace engine {
struct Template;
}

/// A crusher: it waits, slams a fixed distance and draws back, for ever.
class doorTrap : public engine::Component {
public:
    enum class State { waiting, slamming, rising };
    friend constexpr auto enumNames(State) { return std::array{"waiting", "slamming", "rising"}; }

    static void describe(engine::Type<doorTrap>& type);

    void start() override;
    void update() override;
    void drawGizmos(engine::Gizmos& gizmos) const override;

private:
    engine::Vec2 heading() const;
    void wait();
    void slam();
    void rise();

    /// Seconds of waiting, and how much of the first wait is already over.
    float reloadTime = 1;
    float startTime = 0;
    float downAcceleration = 0;
    float upSpeed = 0;
    float distance = 1;
    /// It slams left instead of down; `invest` turns either round.
    bool horizontal = false;
    bool invest = false;
    /// Shown in the last moment before the slam.
    engine::Ref<engine::Object> warning;
    SingleSoundData slamSound;

    State state = State::waiting;
    float timer = 0;
    float downSpeed = 0;
    /// The coordinate that it moves along, at home, and how far it is from there.
    float height = 0;
    float travelled = 0;
};

/// A block that a switch drops. It breaks where it lands.
class FallTrap : public engine::Component, public IActivable {
public:
    static void describe(engine::Type<FallTrap>& type);

    void Activate(bool on) override { fall |= on; }

    void start() override;
    void fixedUpdate() override;

private:
    void shatter();

    const engine::Template* breakEffect = nullptr;
    /// 0 for the world's gravity.
    float acceleration = 0;
    bool shakeEffect = false;

    float speed = 0;
    bool fall = false;
    /// It has landed once.
    bool skipped = false;
};
