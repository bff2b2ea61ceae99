#pragma once

#include "engine/scene/component.h"

/// One of the eye's bugs, which homes on the cat. A bug whose children are bugs is a swarm.
class Boss2Bullet : public engine::Component {
public:
    enum class MoveType {
        /// Flies along its heading, which turns towards the target.
        rotate,
        /// Is drawn towards the target, and jitters.
        addSpeed,
    };
    friend constexpr auto enumNames(MoveType) { return std::array{"rotate", "addSpeed"}; }

    static void describe(engine::Type<Boss2Bullet>& type);

    void dead();
    /// Takes it away; its swarm goes with the last member.
    void remove();

    void validate() const override;
    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

    /// Units per second.
    float baseSpeed = 0;
    /// Radians per second.
    float rotateSpeed = 0;
    /// Its heading. Left at zero, it sets out straight at the target.
    engine::Vec2 currentRotation{0};

private:
    engine::Vec2 towardsTarget() const;
    void steer(float seconds);
    void faceHeading();

    /// The cat, if empty.
    engine::Ref<engine::Object> target;
    MoveType mt = MoveType::rotate;
    float acceleration = 0;
    /// Its picture doesn't turn with its heading.
    bool lockRotate = true;
    // With 0 or less, these three set no limit.
    float maxSpeed = 0;
    /// Seconds for which it steers, and for which it lives.
    float stopRotateTime = 0;
    float deadTime = 10;

    float stopRotateTimer = 0;
    float deadTimer = 0;
    float currentSpeed = 0;
    engine::Vec2 velocity{0};
    bool die = false;
};
