/*
 * Runs the eye's fight as a state machine: spikes, a particle swarm, then single bugs until a
 * cannon's bubble calls hit. A hit raises bossLevel, which picks the next pictures and pace, and
 * returns to the spikes; at kHitsToWin the last attack and the retreat begin instead. update
 * advances states and attacks, while fixedUpdate moves the eye and its pupil. A wave takes two
 * calls: prepareSpikes clears canShoot and starts an animation, whose event reaches shootDown
 * through Boss2CallBack and sets canShoot again. Boss2Control starts the fight through changeMove,
 * and hears from retreat when the eye has gone.
 */
#include "story/boss2/boss2.h"

#include "core/audio/sound_manager.h"
#include "core/root_game_manager.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "engine/scene/stage.h"
#include "story/boss2/boss2_bullet.h"
#include "story/boss2/boss2_control.h"
#include "story/fight.h"
#include "world/camera/camera_manager.h"
#include "world/monsters/bullets.h"
#include "world/monsters/enemy.h"
#include "world/switches/pressure_plate.h"
#include "world/tags.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kHitsToWin = 4;
constexpr int kFirstScorpionLevel = 2;

/// The first wave leaves from every launch point, and the second from all but the first.
constexpr std::size_t kLaunchPoints = 7;
constexpr std::size_t kSpikes = 2 * kLaunchPoints - 1;
constexpr float kLastSpikesPace = 3;

constexpr float kOpeningTime = 1;     // seconds
constexpr float kAsTemplate = -1;     // in place of a bug's speed
constexpr float kLastBugSpeed = 1;    // units per second
constexpr float kAimedBugTurn = 1.5f; // radians per second

struct ScorpionDrop {
    Vec3 place;
    float patrol;
};
constexpr std::array kScorpionDrops{ScorpionDrop{{-5, 12.5f, 0}, -8}, ScorpionDrop{{-4, 12.5f, 0}, 8}};

constexpr Vec2 kGaze{0.1f, 0.035f}; // units that the pupil moves
constexpr Vec2 kAboveCamera{0, 2.2f};
constexpr float kGlide = 0.05f;     // of the gap, closed each step
constexpr float kHitShake = 0.2f;   // units
constexpr float kShakeDecay = 0.2f; // per second
constexpr float kOutOfSight = 17;   // height
constexpr float kMoanDelay = 0.5f;  // seconds
constexpr float kLingerTime = 3;    // seconds

constexpr float kPrepareVolume = 0.2f;
constexpr float kTransformVolume = 0.6f;
constexpr float kScorpionVolume = 0.4f;

constexpr std::array kSpikeStates{"SpikeAttack1", "SpikeAttack2"};
constexpr const char* kOpenState = "openEye";
constexpr const char* kCloseState = "closeEye";

} // namespace

void Boss2::describe(engine::Type<Boss2>& type) {
    type.field("state", &Boss2::state).field("bossLevel", &Boss2::bossLevel).field("canShoot", &Boss2::canShoot);
    type.field("eye", &Boss2::eye)
        .field("eyeBg", &Boss2::eyeBg)
        .field("eyeSprite", &Boss2::eyeSprite)
        .field("eyeBgSprite", &Boss2::eyeBgSprite)
        .field("eyeShakeLevel", &Boss2::eyeShakeLevel);
    type.field("spike", &Boss2::spike)
        .field("spikeObjectSet", &Boss2::spikeObjectSet)
        .field("spikeBulletSet", &Boss2::spikeBulletSet)
        .field("shootDownStateTime", &Boss2::shootDownStateTime)
        .field("shootDownTime", &Boss2::shootDownTime)
        .field("shootType", &Boss2::shootType)
        .field("_spikePrepareSound", &Boss2::_spikePrepareSound)
        .field("_spikeShootSound", &Boss2::_spikeShootSound);
    type.field("bugParticleSystem", &Boss2::bugParticleSystem)
        .field("bugsPrefab", &Boss2::bugsPrefab)
        .field("transformTime", &Boss2::transformTime)
        .field("shootSingleTime", &Boss2::shootSingleTime)
        .field("_transformSound", &Boss2::_transformSound)
        .field("killPressure", &Boss2::killPressure)
        .field("cannonButtonDelayTime", &Boss2::cannonButtonDelayTime);
    type.field("scorpionPrefab", &Boss2::scorpionPrefab).field("_spawnCorpionSound", &Boss2::_spawnCorpionSound);
    type.field("lastAttackWave1", &Boss2::lastAttackWave1)
        .field("lastAttackWave2", &Boss2::lastAttackWave2)
        .field("lastAttackWave3", &Boss2::lastAttackWave3)
        .field("downLevel", &Boss2::downLevel)
        .field("yAcceleration", &Boss2::yAcceleration)
        .field("_retreatSound", &Boss2::_retreatSound);
    type.method("Activate", &Boss2::Activate).method("changeMove", &Boss2::changeMove);
}

void Boss2::validate() const {
    if (!eye || !eyeBg || !spike || !spikeObjectSet || !spikeBulletSet || !bugParticleSystem || !bugsPrefab ||
        !scorpionPrefab)
        throw std::runtime_error("the eye needs its pupil, its white, its spikes, its swarm, bugs and scorpions");
    if (std::min({eyeSprite.size(), eyeBgSprite.size(), shootDownTime.size(), shootSingleTime.size()}) < kHitsToWin)
        throw std::runtime_error(fmt::format("its sprites and times need {} entries each", kHitsToWin));
    // Both are registered fields that serve as indices: bossLevel into the lists above, shootType
    // into kSpikeStates and the launch points.
    if (bossLevel < 0 || bossLevel >= kHitsToWin || (shootType != 0 && shootType != 1))
        throw std::runtime_error("there is no such bossLevel or shootType");
    if (spikeObjectSet->childCount() < kLaunchPoints || spikeBulletSet->getAll<ForwardBullet>().size() < kSpikes)
        throw std::runtime_error(fmt::format("it needs {} launch points and {} spikes", kLaunchPoints, kSpikes));
    get<engine::Animator>()->requireStates({kOpenState, kCloseState});
    // Only shootDown sets canShoot again, so a state without that event would halt the fight at
    // its first wave.
    for (const char* attack : kSpikeStates)
        if (!spike->stateCalls(attack, "shootDown"))
            throw std::runtime_error(fmt::format("the spikes' '{}' state must call shootDown", attack));
}

void Boss2::start() {
    bossAnimator = get<engine::Animator>();
    eyeOriginalPos = eye->object().local().position;
    currentPos = xy();
    spikeBullets = spikeBulletSet->getAll<ForwardBullet>();
}

void Boss2::Activate(bool on) {
    if (!on) return;
    for (const auto& plate : killPressure) plate->disable();
}

void Boss2::changeMove(bool fights) {
    move = fights;
    get<engine::Animator>()->setBool("awake", fights);
}

// Changes of state go through here, or the new state would inherit the old one's time. shootTimer
// is left to the callers, as some states need it preset.
void Boss2::enter(State next) {
    state = next;
    stateTimer = 0;
}

void Boss2::update() {
    if (!move) return;
    stateTimer += engine::deltaTime();
    switch (state) {
    case State::downShoot: return updateSpikes();
    case State::transforming: return updateTransformation();
    case State::singleShoot: return updateBugs();
    case State::lastShoot: return updateLastAttack();
    case State::dead:
    case State::wait: return;
    }
}

void Boss2::updateSpikes() {
    // stateTimer runs on while a wave is being prepared, but the change of state waits here until
    // that wave has been fired.
    if (!canShoot) return;
    if (stateTimer > shootDownStateTime) {
        enter(State::transforming);
        bugParticleSystem->play();
        SoundManager::_instance->playAudioClip(_transformSound, kTransformVolume);
        // So that the first bug comes at once.
        shootTimer = shootSingleTime[bossLevel];
        return;
    }
    // This timer stands still during preparation. With a shootDownTime of 2, the next wave is
    // prepared 2 seconds after the last was fired; the very first counts from -1.2 and so takes
    // 3.2.
    shootTimer += engine::deltaTime();
    if (shootTimer < shootDownTime[bossLevel]) return;
    shootTimer = 0;
    prepareSpikes();
}

void Boss2::prepareSpikes() {
    canShoot = false;
    spike->restart(kSpikeStates[shootType]);
    SoundManager::_instance->playAudioClip(_spikePrepareSound, kPrepareVolume);
}

void Boss2::shootDown() {
    canShoot = true;
    const std::size_t firstPoint = shootType;
    for (std::size_t point = firstPoint; point < kLaunchPoints; ++point) {
        const engine::Object& launcher = *spikeObjectSet->child(point);
        // With shootType 0, points 0 to 6 use spikes 0 to 6. With shootType 1, points 1 to 6 use
        // spikes 7 to 12, so neither wave takes a spike from the other.
        ForwardBullet& shot = *spikeBullets[firstPoint * (kLaunchPoints - 1) + point];
        shot.object().setPosition(launcher.position());
        shot.object().setAngle(launcher.angle());
        shot.direction = {-launcher.up(), 0};
        shot.hide(false);
    }
    shootType = 1 - shootType;
    _spikeShootSound.Play();
}

// With transformTime at its default of 2, the swarm stops and the eye opens after 2 seconds, and
// the bugs begin after 3. The later limit is tested first because passing it passes the earlier
// one too.
void Boss2::updateTransformation() {
    if (stateTimer > transformTime + kOpeningTime) {
        enter(State::singleShoot);
        rearming = run(rearmPlates());
    } else if (stateTimer > transformTime && bugParticleSystem->isPlaying()) {
        // Relies on isPlaying turning false after stop, or the opening animation would restart in
        // each frame of that last second.
        bugParticleSystem->stop();
        bossAnimator->play(kOpenState);
    }
}

// The bugs get a head start: the plates work again cannonButtonDelayTime seconds after singleShoot
// begins.
engine::Routine Boss2::rearmPlates() {
    co_await engine::seconds(cannonButtonDelayTime);
    for (const auto& plate : killPressure) plate->reable();
}

void Boss2::updateBugs() {
    if (!canShoot) return;
    shootTimer += engine::deltaTime();
    if (shootTimer < shootSingleTime[bossLevel]) return;
    // Keeps the remainder, so that late frames don't slow the bugs down: with 1.5 seconds between
    // them, 1.51 leaves 0.01.
    shootTimer -= shootSingleTime[bossLevel];
    shootSingle(kAsTemplate, {});
}

void Boss2::shootSingle(float speed, Vec2 direction) {
    Boss2Bullet& bug = *engine::stage().instantiate(*bugsPrefab, Vec3(xy(), 0))->get<Boss2Bullet>();
    if (speed < 0) return;
    // These must be set before the bug's start runs, which copies baseSpeed and keeps a heading
    // that isn't zero.
    bug.baseSpeed = speed;
    bug.currentRotation = direction;
    bug.rotateSpeed = kAimedBugTurn;
}

void Boss2::hit() {
    shakeLevel = kHitShake;
    bossAnimator->play(kCloseState);
    shootTimer = 0;
    shootType = 0;
    // The fourth hit makes bossLevel 4, beyond the entries 0 to 3 that validate asks for, so this
    // branch returns before the sprites are chosen.
    if (++bossLevel >= kHitsToWin) {
        spike->speed = kLastSpikesPace;
        enter(State::lastShoot);
        RootGameManager::InvokeAfter(
            *this, [this] { _retreatSound.Play(); }, kMoanDelay);
        // Keeps plates that still wait from coming back during the retreat.
        if (rearming) rearming->stop();
        return;
    }
    if (bossLevel >= kFirstScorpionLevel) dropScorpions();
    enter(State::downShoot);
    eye->sprite = eyeSprite[bossLevel];
    eyeBg->sprite = eyeBgSprite[bossLevel];
}

void Boss2::dropScorpions() {
    for (const auto& [place, patrol] : kScorpionDrops) {
        engine::Object& scorpion = *engine::stage().instantiate(*scorpionPrefab, place);
        scorpion.get<enemy>()->setPath({{0, 0}, {patrol, 0}});
        // They have weight, so they would shove each other about.
        const auto outline = scorpion.get<engine::Collider>();
        // Pairs the newcomer with each earlier scorpion that still exists. It joins the list
        // afterwards, so it isn't paired with itself.
        for (const auto& other : scorpions)
            if (other) engine::physics().ignoreCollision(*outline, *other);
        scorpions.push_back(outline);
    }
    SoundManager::_instance->playAudioClip(_spawnCorpionSound, kScorpionVolume);
}

void Boss2::updateLastAttack() {
    shootTimer += engine::deltaTime();
    const std::array delays{lastAttackWave1, lastAttackWave2, lastAttackWave3};
    // The second wave waits for the first to have been fired.
    if (shootTimer <= delays[lastShootType] || (lastShootType == 1 && !canShoot)) return;
    // The timer runs on while the second wave waits, which can use up the next delay too. With the
    // default delays, if the first wave takes 0.7 seconds to be fired, 0.3 is left after
    // subtracting 0.4; that exceeds 0.2, so the bugs follow in the next frame.
    shootTimer -= delays[lastShootType];
    if (++lastShootType < std::ssize(delays)) return prepareSpikes();

    for (const float side : {-1.f, 1.f}) shootSingle(kLastBugSpeed, {side, 0});
    enter(State::dead);
}

void Boss2::fixedUpdate() {
    if (state == State::wait) return;
    // Comes before the test of move, so the pupil follows the cat even before the fight.
    lookAtCat();
    if (!move) return;

    Vec2 targetPos = CameraManager::_instance->xy() + kAboveCamera;
    if (state == State::lastShoot || state == State::dead) {
        retreat();
        // retreat has already moved currentPos.y, so the target takes the same height and mix
        // changes x alone, which still follows the camera.
        targetPos.y = currentPos.y;
    }
    currentPos = glm::mix(currentPos, targetPos, kGlide);
    shakeLevel = std::max(shakeLevel - kShakeDecay * engine::clock().step(), 0.f);
    // The shake goes onto the object and not into currentPos, so it can't add up over the steps.
    object().setXy(currentPos + fight::scatter(Vec2(shakeLevel)));
}

void Boss2::lookAtCat() {
    const Vec2 toCat = engine::normalized(fight::cat().xy() - xy());
    // kGaze flattens the pupil's circle to an ellipse: a direction of (0.6, 0.8) moves it by
    // (0.06, 0.028). The trembling grows with the hits taken and is nil at level 0.
    const Vec2 offset = toCat * kGaze + fight::scatter(Vec2(eyeShakeLevel)) * static_cast<float>(bossLevel);
    eye->object().setLocalPosition(eyeOriginalPos + Vec3(offset, 0));
}

void Boss2::retreat() {
    // Turning at 2 units per second makes ySpeed -2 with sign 1, so the fall goes on without a
    // jolt. With an acceleration of 4 it stops half a second and half a unit further down, then
    // rises.
    ySpeed += yAcceleration * engine::clock().step();
    currentPos.y += ySpeed * sign * engine::clock().step();
    if (sign < 0 && currentPos.y < downLevel) {
        // It still sinks, ever more slowly, before it rises.
        sign = 1;
        ySpeed = -ySpeed;
    } else if (sign > 0 && currentPos.y > kOutOfSight) {
        // Takes back the height that Boss2Control::beginFight gave the camera.
        CameraManager::_instance->initialPosition.y = 0;
        Boss2Control::_instance->Activate(false);
        object().destroy(kLingerTime);
        // Without this, the following steps would end the fight again until the object is
        // destroyed.
        enter(State::wait);
    }
}

// No state is tested: touching the eye is deadly before the fight and during the retreat as well.
void Boss2::onTriggerStay(engine::Collider& other) {
    if (isCat(other)) fight::cat().die(true, "Unknown");
}
