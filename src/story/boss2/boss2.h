#pragma once

#include "core/activable.h"
#include "core/audio/sound_records.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
struct Template;
} // namespace engine

class ForwardBullet;
class PressurePlate;

/// The eye. It rains spikes, then opens and lets out bugs until a cannon hits it; the fourth hit drives it off.
class Boss2 : public engine::Component, public IActivable {
public:
    enum class State { downShoot, transforming, singleShoot, lastShoot, dead, wait };
    friend constexpr auto enumNames(State) {
        return std::array{"downShoot", "transforming", "singleShoot", "lastShoot", "dead", "wait"};
    }

    static void describe(engine::Type<Boss2>& type);

    /// A cannon has been fired, which locks all their plates.
    void Activate(bool on) override;
    void hit();
    /// Fires the wave of spikes that has been prepared.
    void shootDown();
    /// Lets out a bug. With a speed below 0 it flies as its template says.
    void shootSingle(float speed, engine::Vec2 direction);
    void changeMove(bool fights);

    void validate() const override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(engine::Collider& other) override;

private:
    void enter(State next);
    void updateSpikes();
    void updateTransformation();
    void updateBugs();
    void updateLastAttack();
    void prepareSpikes();
    engine::Routine rearmPlates();
    void dropScorpions();

    void lookAtCat();
    void retreat();

    // Its looks. The lists, here and below, have an entry for each level.
    engine::Ref<engine::SpriteRenderer> eye;
    engine::Ref<engine::SpriteRenderer> eyeBg;
    std::vector<const engine::Sprite*> eyeSprite;
    std::vector<const engine::Sprite*> eyeBgSprite;
    /// How far the pupil trembles, for each hit taken.
    float eyeShakeLevel = 0;

    // The spikes. Times are seconds.
    engine::Ref<engine::Animator> spike;
    /// Their children are the launch points, and the pooled spikes.
    engine::Ref<engine::Object> spikeObjectSet;
    engine::Ref<engine::Object> spikeBulletSet;
    std::vector<engine::Ref<ForwardBullet>> spikeBullets;
    float shootDownStateTime = 0;
    std::vector<float> shootDownTime;
    const engine::Clip* _spikePrepareSound = nullptr;
    SingleSoundData _spikeShootSound;

    // The bugs.
    engine::Ref<engine::ParticleSystem> bugParticleSystem;
    const engine::Template* bugsPrefab = nullptr;
    float transformTime = 2;
    std::vector<float> shootSingleTime;
    const engine::Clip* _transformSound = nullptr;
    std::vector<engine::Ref<PressurePlate>> killPressure;
    float cannonButtonDelayTime = 3;

    const engine::Template* scorpionPrefab = nullptr;
    const engine::Clip* _spawnCorpionSound = nullptr;

    // The last attack, and the retreat.
    float lastAttackWave1 = 1.1f;
    float lastAttackWave2 = 0.4f;
    float lastAttackWave3 = 0.2f;
    /// It sinks to this height before it turns to rise.
    float downLevel = 0;
    float yAcceleration = 4;
    SingleSoundData _retreatSound;

    State state = State::downShoot;
    /// Hits taken.
    int bossLevel = 0;
    /// It fights.
    bool move = false;
    float stateTimer = 0;
    /// The first wave of a fight comes a little later than the others.
    float shootTimer = -1.2f;
    /// No wave is being prepared.
    bool canShoot = true;
    /// Which of the two waves comes next.
    int shootType = 0;
    int lastShootType = 0;
    engine::RoutineRef rearming;
    std::vector<engine::Ref<engine::Collider>> scorpions;

    engine::Ref<engine::Animator> bossAnimator;
    engine::Vec3 eyeOriginalPos{0};
    /// Where it is, before shaking.
    engine::Vec2 currentPos{0};
    float shakeLevel = 0;
    /// The retreat's way: -1 down, 1 up.
    float sign = -1;
    float ySpeed = 0;
};

/// Passes the event of the spikes' animation on to the eye.
class Boss2CallBack : public engine::Component {
public:
    static void describe(engine::Type<Boss2CallBack>& type) {
        type.field("boss", &Boss2CallBack::boss).method("shootDown", &Boss2CallBack::shootDown);
    }

private:
    void shootDown() {
        if (boss) boss->shootDown();
    }

    engine::Ref<Boss2> boss;
};
