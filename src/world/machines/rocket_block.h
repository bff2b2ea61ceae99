#pragma once

#include "core/activable.h"
#include "core/audio/sound_records.h"
#include "engine/graphics/particles.h"
#include "engine/physics/collider.h"

/// A block that a switch fires along a line until it hits something, after which it drifts home.
class RocketBlock : public engine::Component, public IActivable {
public:
    enum class State { Idle, Out, Back };
    /// Where its leading face feels ahead: in the middle, at the corners, or at all three.
    enum class RayType { mid, side, triple };
    friend constexpr auto enumNames(RayType) { return std::array{"mid", "side", "triple"}; }

    static void describe(engine::Type<RocketBlock>& type);

    void Activate(bool on) override;
    /// Makes it tremble until it is fired.
    void preActive(bool on) { shaking = on; }
    State currentState() const { return state; }

    void validate() const override;
    void start() override;
    void update() override;
    void drawGizmos(engine::Gizmos& gizmos) const override;

private:
    void setState(State next);
    void fly();
    bool blocked(engine::Vec2 heading, float distance) const;
    void stopCallback();
    void shiftPicture(engine::Vec2 shift);

    engine::Vec2 direction{1, 0};
    /// Units per second, and the share of that at which it returns.
    float speed = 0;
    float backSpeedRate = 0.5f;
    bool goBack = true;
    bool destoryOnWall = false;
    RayType rayType = RayType::mid;
    float shakeSize = 0.03f;
    /// Is turned to point along `direction`.
    engine::Ref<engine::Object> hull;
    engine::Ref<engine::ParticleSystem> exhaust;
    SingleSoundData launchSound;
    SingleSoundData hitSound;

    engine::Ref<engine::BoxCollider> col;
    State state = State::Idle;
    bool shaking = false;
    engine::Vec2 originalPos{0};
    /// How far the trembling has moved it.
    engine::Vec2 offset{0};
};
