/*
 * Drives a boss that wakes, chases the cat, eats what it touches and turns back at stopPos.
 * Activate, or start on a retry, runs wake, which ends in moveOn; from then on update moves the
 * boss each frame until giveUp reverses it. Collisions kill the cat or feed the eat methods, which
 * share showBreak for their effects. started and musicStopped belong to the class and outlast the
 * object, which is how awake and start recognise a retry.
 */
#include "story/boss1/boss1.h"

#include "core/audio/music_initial.h"
#include "core/audio/music_player.h"
#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/math/easing.h"
#include "engine/physics/collider.h"
#include "engine/scene/gizmos.h"
#include "engine/scene/tilemap.h"
#include "story/fight.h"
#include "world/blocks/attach_block.h"
#include "world/goals/check_point.h"
#include "world/platforms/standable.h"
#include "world/props/scene_helpers.h"
#include "world/tags.h"

using engine::Vec2;
using engine::Vec3;
using fight::cat;

namespace {

// Where everyone stands after a death: before the middle checkpoint, and from it on.
constexpr Vec3 kCatAtStart{-6.02f, -3.2f, 0};
constexpr Vec3 kCatAtMiddle{39, -0.25f, 0};
constexpr Vec3 kBossAtMiddle{26.5f, 0.25f, 0};
constexpr Vec2 kCameraAtMiddle{20, -0.25f};

constexpr float kRoarTime = 5;    // seconds
constexpr float kRiseTime = 1.5f; // seconds

/// It hurries once the cat is this far ahead, and most when she is that far.
constexpr float kNearLead = 8; // units
constexpr float kFarLead = 12; // units
constexpr float kTopPace = 3;  // times its speed
constexpr float kLeavingPace = -0.3f;

constexpr float kBreakShake = 0.025f;
constexpr float kIntoTile = 0.01f; // units

constexpr const char* kRoarState = "roar";
constexpr const char* kRiseState = "rise";
constexpr const char* kChaseState = "Boss1_idle";

} // namespace

const engine::RunState Boss1::kRunState{started, musicStopped};

void Boss1::describe(engine::Type<Boss1>& type) {
    type.field("beforeBattleMusic", &Boss1::beforeBattleMusic)
        .field("_biteSound", &Boss1::_biteSound)
        .field("speed", &Boss1::speed)
        .field("stopPos", &Boss1::stopPos)
        .field("move", &Boss1::move)
        .field("stop", &Boss1::stop)
        .field("leaveWaitSecond", &Boss1::leaveWaitSecond)
        .field("tilemapGameObject", &Boss1::tilemapGameObject)
        .field("breakEffectHolder", &Boss1::breakEffectHolder)
        .field("firstPlayHiders", &Boss1::firstPlayHiders)
        .field("skipCount", &Boss1::skipCount)
        .field("skipBreakPlatform", &Boss1::skipBreakPlatform);
    type.method("Activate", &Boss1::Activate)
        .method("triggerCollider", &Boss1::triggerCollider)
        .method("Bite", &Boss1::Bite);
}

void Boss1::validate() const {
    get<engine::Animator>()->requireStates({kRoarState, kRiseState, kChaseState});
}

void Boss1::awake() {
    // The shared flags may still hold an earlier attempt's values, so they are cleared before the
    // code below reads them.
    if (GameManager::firstPlay) {
        started = musicStopped = false;
        CheckPointArea::checkpointTime = 0;
    }
    animator = get<engine::Animator>();
    if (tilemapGameObject) tilemap = tilemapGameObject->get<engine::Tilemap>();
    if (breakEffectHolder) breakEffects = breakEffectHolder->getAll<engine::ParticleSystem>();

    checkPointActivated = bool(CheckPoint::currentCheckPoint);
    // The checkpoint takes precedence over started. It moves the boss, the cat and the camera
    // together, while a retry from the beginning moves the cat alone.
    if (checkPointActivated) {
        object().setPosition(kBossAtMiddle);
        GameManager::positionOverride = kCatAtMiddle;
        engine::Camera::main()->object().setXy(kCameraAtMiddle);
    } else if (started) {
        GameManager::positionOverride = kCatAtStart;
    }
}

void Boss1::start() {
    // From the checkpoint the boss chases at once, without waking. A retry from the beginning
    // wakes it again, and a first visit just plays the earlier music until Activate is called.
    if (checkPointActivated) {
        if (musicStopped) startMusic();
        moveOn();
    } else if (started) {
        run(wake());
    } else if (MusicPlayer::_instance) {
        MusicPlayer::_instance->playMusic(beforeBattleMusic);
    }
    // On a retry started is already true here; on a first visit it is still false, since wake sets
    // it only after its waits.
    for (const auto& hider : firstPlayHiders)
        if (hider) hider->Init(!started);
}

void Boss1::Activate(bool on) {
    if (on) run(wake());
}

// The cat can't be controlled until the end: 5 + 1.5 = 6.5 seconds the first time, and 1.5 on a
// retry, which skips the roar.
engine::Routine Boss1::wake() {
    const bool firstStart = !started;
    cat().allowControl = false;
    if (firstStart) {
        animator->play(kRoarState);
        if (SoundManager::_instance) SoundManager::_instance->effect("yellSound");
        co_await engine::seconds(kRoarTime);
    }
    animator->play(kRiseState);
    co_await engine::seconds(kRiseTime);

    if (firstStart || musicStopped) startMusic();
    started = true;
    moveOn();
    cat().allowControl = true;
}

void Boss1::startMusic() {
    // Returning here leaves musicStopped as it was, so a later attempt still knows that the music
    // has to be started.
    if (!MusicInitial::_instance) return;
    MusicInitial::_instance->Activate(true);
    musicStopped = false;
}

void Boss1::moveOn() {
    move = true;
    // giveUp comes here too, with stop set, and the chase state must not replace the animation
    // that its stop parameter asks for.
    if (!stop) animator->play(kChaseState);
}

void Boss1::update() {
    if (!move) return;
    const float lead = cat().position().x - position().x;
    // The pace grows from 1 at a lead of 8 units to 3 at 12: a lead of 10 is halfway and gives 2.
    // The clamp holds it at 1 when the cat is nearer or behind.
    const float pace = glm::mix(1.f, kTopPace, engine::clamp01((lead - kNearLead) / (kFarLead - kNearLead)));
    object().move(object().right() * speed * pace * engine::deltaTime());
    // Without the test of stop, giveUp would run again on the way back, while the boss is still
    // past stopPos.
    if (!stop && position().x > stopPos) run(giveUp());
}

engine::Routine Boss1::giveUp() {
    move = false;
    stop = musicStopped = true;
    // The negative factor makes update carry the boss the other way, and more slowly: a speed of 4
    // becomes -1.2. It waits in place first, as move is off until moveOn.
    speed *= kLeavingPace;
    fight::shakeCamera(fight::kLightShake);
    animator->setBool("stop", true);
    if (MusicPlayer::_instance) MusicPlayer::_instance->smoothChangeMusic(beforeBattleMusic);
    co_await engine::seconds(leaveWaitSecond);
    moveOn();
}

void Boss1::Bite() {
    fight::shakeCamera(fight::kLightShake);
    _biteSound.Play();
}

// Touching the boss kills the cat even after it has given up, but it eats nothing more then.
// Before that, map objects are eaten at any time, and enemies, platforms and tiles only while
// closing is set.
void Boss1::onCollisionStay(const engine::Collision& collision) {
    engine::Object& other = collision.other.object();
    if (other.tag == tags::kPlayer) cat().die(true, "Boss1");
    // Contact is reported repeatedly while it lasts, so an object already on its way out is passed
    // over.
    if (stop || other.doomed()) return;
    if (other.tag == tags::kObject) eatMapObject(other);
    if (!closing) return;

    if (other.tag == tags::kEnemy) {
        eat(other);
    } else if (other.tag == tags::kPlatform &&
               std::ranges::count(skipBreakPlatform, engine::Ref<engine::Object>(&other)) == 0) {
        if (const auto deck = other.get<Standable>()) deck->ForceActiveStandable(false);
        eat(other);
    } else if (tilemap && tilemapGameObject == &other) {
        eatTiles(collision);
    }
}

void Boss1::eatMapObject(engine::Object& meal) {
    if (const auto lantern = meal.get<AttachBlock>(); lantern && lantern->selected()) {
        // The cat is detached before the block she holds is destroyed, so that she doesn't go with
        // it.
        cat().object().setParent(nullptr);
        cat().die(true, "Unknown");
    }
    eat(meal);
}

void Boss1::eatTiles(const engine::Collision& collision) {
    for (const engine::ContactPoint& contact : collision.contacts) {
        // A contact lies on the edge of a tile, where the cell is ambiguous, so the point is moved
        // slightly against the normal. With a normal of (-1, 0), a contact at x = 5 is looked up
        // at 5.01.
        const Vec2 inside = contact.point - contact.normal * kIntoTile;
        const engine::Cell cell = tilemap->cellAt(inside);
        // Several contacts can share a cell. The first clears it, and the others stop here without
        // a second break.
        if (!tilemap->has(cell)) continue;
        tilemap->set(cell, false);
        showBreak(inside);
    }
}

void Boss1::eat(engine::Object& meal) {
    showBreak(meal.xy());
    meal.destroy();
}

void Boss1::showBreak(Vec2 point) {
    fight::shakeCamera(kBreakShake);
    // The camera shakes each time, but the effect shows once in skipCount + 1 breaks: with a
    // skipCount of 2, one shows and the next two don't. The empty test also protects the index and
    // the remainder below.
    if (breakEffects.empty() || skipCounter-- > 0) return;
    skipCounter = skipCount;

    // The effects take turns, so earlier breaks can play on while a new one shows. Stopping comes
    // first, because this one may still be playing at its old place.
    engine::ParticleSystem& effect = *breakEffects[breakEffectIndex];
    breakEffectIndex = (breakEffectIndex + 1) % breakEffects.size();
    effect.stop();
    effect.object().setXy(point);
    effect.play();
}

// Marks where the boss will give up, at its current height, as stopPos is only an x position.
void Boss1::drawGizmos(engine::Gizmos& gizmos) const {
    const Vec2 end(stopPos, position().y);
    gizmos.line(xy(), end, engine::Gizmos::kRed);
    gizmos.dot(end, engine::Gizmos::kRed);
}
