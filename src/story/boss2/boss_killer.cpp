/*
 * Fires a bubble from a cannon and lets it home on the eye, where it calls Boss2::hit.
 * BossKiller::Activate must hand the bubble its target before the first update, since a bubble
 * without one bursts at once. The rate of fire isn't limited here but by Boss2::Activate, which
 * disables the plates.
 */
#include "story/boss2/boss_killer.h"

#include "core/audio/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/easing.h"
#include "engine/scene/stage.h"
#include "story/boss2/boss2.h"

namespace {

constexpr engine::Vec3 kMuzzle{0, 0, -8.5f};
constexpr engine::Vec2 kBelowTarget{0, -0.375f};
constexpr float kArrived = 0.001f; // units
/// Long enough for its trail to fade.
constexpr float kLingerTime = 3; // seconds
constexpr float kSpawnVolume = 0.8f;
constexpr float kHitVolume = 0.7f;

} // namespace

void BossKiller::describe(engine::Type<BossKiller>& type) {
    type.field("bubble", &BossKiller::bubble).field("boss", &BossKiller::boss);
    type.method("Activate", &BossKiller::Activate);
}

void BossKiller::validate() const {
    // The bubble later calls hit on this component without testing for it.
    if (!bubble || !boss || !boss->get<Boss2>()) throw std::runtime_error("a cannon needs a bubble and the eye");
}

void BossKiller::Activate(bool on) {
    if (on) engine::stage().instantiate(*bubble, position() + kMuzzle)->get<Bubble>()->target = boss;
}

void Bubble::describe(engine::Type<Bubble>& type) {
    type.field("acceleration", &Bubble::acceleration)
        .field("_spawnSound", &Bubble::_spawnSound)
        .field("_hitSound", &Bubble::_hitSound);
}

void Bubble::start() {
    SoundManager::_instance->playAudioClip(_spawnSound, kSpawnVolume);
}

void Bubble::update() {
    if (remove) return;
    if (!target) return burst();

    const engine::Vec2 goal = target->xy() + kBelowTarget;
    speed += acceleration * engine::deltaTime();
    // moveTowards stops at the goal, which the test below relies on: at 10 units per second, a
    // frame of 1/60 second covers 0.17 units, far more than kArrived.
    object().setPosition({engine::moveTowards(xy(), goal, speed * engine::deltaTime()), 0});
    if (glm::distance(xy(), goal) >= kArrived) return;

    SoundManager::_instance->playAudioClip(_hitSound, kHitVolume);
    target->get<Boss2>()->hit();
    burst();
}

void Bubble::burst() {
    // Ends update for the seconds until the object is destroyed, so that a bubble hits once.
    remove = true;
    if (const auto trail = object().getInChildren<engine::ParticleSystem>()) trail->stop();
    get<engine::SpriteRenderer>()->setEnabled(false);
    object().destroy(kLingerTime);
}
