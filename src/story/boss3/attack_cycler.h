#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
struct Template;
} // namespace engine

/// Takes turns at three attacks on the cat, wherever it is placed: a wind, a rain of things, and a laser from the left
/// edge of the view. Times are in seconds.
class Boss3 : public engine::Component {
public:
    enum class AttackType { wait, fan, drop, laser };

    static void describe(engine::Type<Boss3>& type);

    void validate() const override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

    AttackType attackType = AttackType::wait;

private:
    enum class LaserStep { Aiming, Ready, Firing };

    void chooseAttack();
    void updateFan();
    void updateDrop();
    void updateLaser();

    float attackGapTime = 0;
    engine::Vec2 fanPower{0};
    float fanDuration = 0;
    const engine::Template* dropObject = nullptr;
    float dropDuration = 0;
    float dropAttackTime = 0;
    engine::Ref<engine::Animator> laserShooter;
    float laserWaitTime = 0;
    float laserReadyTime = 0;
    float laserDuration = 0;
    /// Of the gap to the cat's height, closed each step.
    float laserFollowSpeed = 0.05f;

    AttackType lastType = AttackType::wait;
    float attackTimer = 0;
    float dropAttackTimer = 0;
    LaserStep laserActiveType = LaserStep::Aiming;
    engine::Vec2 laserPos{0};
    /// Half the view.
    engine::Vec2 camBorder{0};
};
