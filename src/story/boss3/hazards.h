#pragma once

#include "core/audio/sound_records.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class BoxCollider;
} // namespace engine

/// A strike on the floor, which warns until its time has come and then turns deadly.
class Boss3Lighting : public engine::Component {
public:
    static void describe(engine::Type<Boss3Lighting>& type);

    void enableCollider(int on);
    void setTime(float seconds) { damageTime = seconds; }
    /// Takes its parent along.
    void destorySelf() { object().parent()->destroy(); }

    void validate() const override;
    void start() override { _preLightingSound.Play(); }
    void update() override;

private:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::BoxCollider> objCollider;
    SingleSoundData _preLightingSound;
    SingleSoundData _lightingSound;
    float damageTime = 999;
    float damageTimer = 0;
    bool damaging = false;
};

/// A burst where the cat has just been. It reaches into lanterns.
class FocusAttack : public engine::Component {
public:
    static void describe(engine::Type<FocusAttack>& type);

    void changeCanKill(int on);
    void destorySelf() { object().destroy(); }

    void start() override { _spawnSound.Play(); }
    void onTriggerEnter(engine::Collider& other) override;

private:
    SingleSoundData _spawnSound;
    SingleSoundData _attackSound;
};

/// Swings its first two children against each other, so that they braid as it flies.
class SnakeBullet : public engine::Component {
public:
    static void describe(engine::Type<SnakeBullet>& type);

    /// They swing along (x, y), and `reach` far if that is above 0.
    void initial(float x, float y, float reach);

    void validate() const override;
    void update() override;

private:
    void spread(engine::Vec2 offset) const;

    float length = 1;
    /// Seconds for two whole swings.
    float roundTime = 1;
    float roundTimer = 0;
    engine::Vec2 direction{1};
};
