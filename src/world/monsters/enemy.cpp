/*
 * Drives a monster that patrols a path and may shoot, dash at the cat or attack the lantern she is
 * in. update() runs the code of the current state, and changeState() also starts the animation of
 * the same name if there is one. Which way it faces is stored only in the sprite's flip, which
 * walking, looking, shooting and dashing all read. Animations take part in the control flow: some
 * methods are registered by name, and update() never ends an attack by itself.
 */
#include "world/monsters/enemy.h"

#include "core/audio/sound_manager.h"
#include "core/level_manager.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/easing.h"
#include "engine/physics/physics.h"
#include "engine/scene/gizmos.h"
#include "engine/scene/stage.h"
#include "world/blocks/attach_block.h"
#include "world/camera/camera_manager.h"
#include "world/cat/player_platformer_controller.h"
#include "world/monsters/bullets.h"
#include "world/tags.h"

using engine::Vec2;
using engine::Vec3;

namespace {

/// Monsters walk through each other, and through what the cat does.
constexpr engine::LayerMask layerMask = engine::allLayersBut(11, 13);

// In units.
constexpr float kProbeLength = 0.02f;
constexpr float kSightGap = 0.01f;
constexpr float kArrived = 0.001f;
constexpr float kMuzzle = 0.2f;

bool catAlive() {
    return PlayerPlatformerController::_instance && !PlayerPlatformerController::_instance->isDead;
}

} // namespace

void enemy::describe(engine::Type<enemy>& type) {
    type.field("speed", &enemy::speed)
        .field("path", &enemy::path)
        .field("pointIndex", &enemy::pointIndex)
        .field("fly", &enemy::fly)
        .field("lockFace", &enemy::lockFace)
        .field("canAttack", &enemy::canAttack)
        .field("state", &enemy::state);
    type.field("canShoot", &enemy::canShoot)
        .field("shootTime", &enemy::shootTime)
        .field("shootStartTime", &enemy::shootStartTime)
        .field("shootByAnimation", &enemy::shootByAnimation)
        .field("bullet", &enemy::bullet)
        .field("bulletOffset", &enemy::bulletOffset)
        .field("vertical", &enemy::vertical)
        .field("useForwardBullet", &enemy::useForwardBullet)
        .field("forwardBulletShootDirection", &enemy::forwardBulletShootDirection);
    type.field("canDush", &enemy::canDush)
        .field("dushDetectDistance", &enemy::dushDetectDistance)
        .field("dushWaitTime", &enemy::dushWaitTime)
        .field("dushSpeed", &enemy::dushSpeed)
        .field("dushDistance", &enemy::dushDistance)
        .field("dushLayerMask", &enemy::dushLayerMask)
        .field("dushShakeLevel", &enemy::dushShakeLevel)
        .field("_dashPrepareSound", &enemy::_dashPrepareSound)
        .field("_dashAttackSound", &enemy::_dashAttackSound);
    type.method("changeState", &enemy::changeState)
        .method("shootB", &enemy::shootB)
        .method("takeDown", &enemy::takeDown);
}

void enemy::validate() const {
    if (!path.empty() && (pointIndex < 0 || pointIndex >= std::ssize(path)))
        throw std::runtime_error("pointIndex is not on the path");
    if ((canShoot || state == State::shoot) && !bullet)
        throw std::runtime_error("a monster that shoots needs a bullet");
    const engine::Animator& own = *get<engine::Animator>();
    if (canAttack) own.requireStates({"attack"});
    if (canDush) own.requireStates({"dushing", "dushEnd"});
    // With shootByAnimation, update() does nothing in the shoot state, so without this call the
    // monster would stay in it for good.
    if (canShoot && shootByAnimation && !own.stateCalls("shoot", "shootB"))
        throw std::runtime_error("its 'shoot' state must call shootB");
}

void enemy::awake() {
    sr = get<engine::SpriteRenderer>();
    animator = get<engine::Animator>();
    // The path's points are offsets from here. It must be stored before setPath(), which turns
    // them into a range in the world.
    oriPos = xy();
    const engine::BoxCollider& box = *get<engine::BoxCollider>();
    width = box.size().x / 2;
    offsetY = box.offset().y;
    // A head start for the first shot: with a shootTime of 3 and a shootStartTime of 2, it comes
    // after about 1 second of walking.
    shootTimer = shootStartTime;
    setPath(path);
    if (!lockFace && !path.empty()) sr->flipX = path[pointIndex].x > 0;
}

enemy& enemy::setPath(std::vector<Vec2> newPath) {
    path = std::move(newPath);
    // The new path may be shorter than the old one, and an index beyond its end would be read on
    // the next step.
    if (pointIndex < 0 || pointIndex >= std::ssize(path)) pointIndex = 0;
    // The left end is kept in x, the right end in y. From an origin at 5, points at -2 and 3 give
    // 3 to 8. An empty path leaves both ends at the origin, so looking and dashing are confined to
    // that spot.
    maxRange = Vec2(oriPos.x);
    if (!path.empty()) {
        const auto [left, right] = std::ranges::minmax(path, {}, [](Vec2 point) { return point.x; });
        maxRange += Vec2(left.x, right.x);
    }
    return *this;
}

enemy& enemy::moveNext() {
    if (path.empty()) return *this;
    const float from = path[pointIndex].x;
    pointIndex = (pointIndex + 1) % static_cast<int>(path.size());
    // On a leg that runs straight up or down, it keeps the way it faced.
    if (!lockFace && path[pointIndex].x != from) sr->flipX = path[pointIndex].x > from;
    return *this;
}

void enemy::changeState(State next) {
    // The end of a shot's animation plays on while it walks away.
    const bool playsOn = state == State::shoot && next == State::move;
    if (const std::string name = engine::nameOf(next); !playsOn && animator->hasState(name)) animator->play(name);
    state = next;
}

float enemy::facing() const {
    // Its picture looks left, so flipped means right. The result serves as a sign for distances
    // along x.
    return sr->flipX ? 1 : -1;
}

float enemy::withinPath(float x) const {
    return std::clamp(x, maxRange.x, maxRange.y);
}

engine::Hit enemy::probeWall(float side, float ahead) const {
    // The minimum length lets a walking monster feel a wall that it touches, however small the
    // stride.
    return engine::physics().raycast(front(side), {side, 0}, std::max(ahead, kProbeLength),
                                     {.layers = layerMask, .except = &object()});
}

void enemy::update() {
    // While the clock stands still, it must not fire or spot the cat either.
    if (engine::deltaTime() <= 0) return;
    const float side = facing();
    switch (state) {
    case State::move:
        if (path.size() >= 2) walk(side);
        if (canDush) lookForCat(side);
        if (canShoot) countToShot();
        break;
    case State::shoot:
        if (!shootByAnimation) shootB();
        break;
    case State::dush: updateDash(side); break;
    case State::attack: break;
    }
}

void enemy::walk(float side) {
    Vec2 goal = oriPos + path[pointIndex];
    // A walker aims at its own height, so the points' heights don't matter and only the distance
    // along x decides when it has arrived.
    if (!fly) goal.y = position().y;
    object().setXy(engine::moveTowards(xy(), goal, speed * engine::deltaTime()));

    const engine::Hit wall = probeWall(side);
    // A wall ends the leg just as arriving does: it turns to its next point without having reached
    // this one.
    if (!wall && glm::distance(xy(), goal) >= kArrived) return;
    if (const auto block = wall ? wall.collider->get<AttachBlock>() : nullptr; mayAttack(block))
        attack(block);
    else
        moveNext();
}

void enemy::onTriggerStay(engine::Collider& other) {
    if (other.object().tag != tags::kObject) return;
    const auto block = other.get<AttachBlock>();
    // Multiplying by the side makes one comparison serve both ways. Facing left at 5 with a block
    // at 3, it tests -5 < -3, so the block is in front. It is tested for as long as they touch,
    // since the cat may take over the block only later.
    if (mayAttack(block) && facing() * position().x < facing() * block->position().x) attack(block);
}

bool enemy::mayAttack(const engine::Ref<AttachBlock>& block) const {
    return canAttack && state == State::move && block && block->selected() && catAlive();
}

void enemy::attack(const engine::Ref<AttachBlock>& block) {
    target = block;
    changeState(State::attack);
}

void enemy::takeDown() {
    // The lantern is asked again when the blow lands, so a cat who has left it in the meantime
    // survives.
    if (target && target->selected()) PlayerPlatformerController::_instance->die(true, "Monster");
}

void enemy::countToShot() {
    shootTimer += engine::deltaTime();
    if (shootTimer <= shootTime) return;
    // Starts from 0 instead of keeping the remainder. The timer runs only in the move state, so
    // time spent shooting or dashing comes on top of shootTime.
    shootTimer = 0;
    changeState(State::shoot);
    if (const auto& cat = PlayerPlatformerController::_instance; cat && SoundManager::_instance)
        SoundManager::_instance->effectByDistance("commonShoot", &cat->object(), &object(),
                                                  LevelManager::currentChapter - 1);
}

void enemy::shootB() {
    const float side = facing();
    // The direction is given for a monster that faces left. Facing right turns (-1, 0.5, 0) into
    // (1, 0.5, 0); facing left leaves it as it is.
    const Vec3 aim = forwardBulletShootDirection * Vec3(-side, 1, 1);
    // The sign of bulletOffset.x is dropped, so the shot always starts on the side it faces: an
    // offset of 0.5 with a plain bullet to the left gives -0.7.
    const float ahead = std::abs(bulletOffset.x) * side + kMuzzle * (useForwardBullet ? aim.x : side);
    const auto shot =
        engine::stage().instantiate(*bullet, position() + Vec3(ahead, bulletOffset.y, bulletOffset.z - 1));
    // The bullet's template must carry the component that useForwardBullet selects, as neither is
    // tested for here.
    if (useForwardBullet)
        shot->get<ForwardBullet>()->direction = aim;
    else
        shot->get<::bullet>()->initialize(side > 0, vertical);
    changeState(State::move);
}

void enemy::lookForCat(float side) {
    const Vec2 eye = front(side) + Vec2(kSightGap * side, 0);
    // It looks no further than the end of its path. At 5 with a detect distance of 4 and a path
    // that ends at 8, an eye at 5.51 sees 2.49 units ahead.
    const float sight = std::abs(withinPath(position().x + dushDetectDistance * side) - eye.x);
    // dushLayerMask names the layers that the look passes through. The first thing hit on any
    // other layer hides what is behind it.
    const engine::Filter filter{.layers = engine::allLayersBut(dushLayerMask), .except = &object()};
    const engine::Hit seen = engine::physics().raycast(eye, {side, 0}, sight, filter);
    if (!seen || !isCat(*seen.collider) || !catAlive()) return;

    changeState(State::dush);
    _dashPrepareSound.Play();
    dushState = Dash::WindUp;
    dushTimer = 0;
    // The goal is fixed as the wind-up begins, so the cat can get out of the way, and it is kept
    // on the path.
    targetX = withinPath(position().x + dushDistance * side);
}

void enemy::updateDash(float side) {
    if (dushState == Dash::Run) return runDash(side);
    dushTimer += engine::deltaTime();
    if (dushTimer <= dushWaitTime) return;
    dushTimer = 0;
    // Winding up and recovering share this timer and last equally long; the run in between is
    // ended by distance or a wall instead.
    if (dushState == Dash::Recover) return changeState(State::move);
    dushState = Dash::Run;
    animator->play("dushing");
    _dashAttackSound.Play();
}

void enemy::runDash(float side) {
    const auto moveTo = [&](float x) { object().setXy({x, position().y}); };
    // It looks a whole stride ahead, or it would stop inside the wall.
    const float stride = dushSpeed * engine::deltaTime();
    const float next = position().x + side * stride;
    // The sign makes this work both ways: running left to 2, a next step at 1.9 gives (1.9 - 2) *
    // -1 = 0.1, so it has gone too far and is set down on the goal.
    if ((next - targetX) * side > 0) {
        moveTo(targetX);
    } else if (const engine::Hit wall = probeWall(side, stride)) {
        // width is half of the collider's, so this puts its face against the wall: with a wall at
        // 8 and a width of 0.5, running right, it stops at 7.5.
        moveTo(wall.point.x - side * width);
        if (SoundManager::_instance) SoundManager::_instance->effect("dashHit");
        if (dushShakeLevel > 0 && CameraManager::_instance) CameraManager::_instance->CamShake(dushShakeLevel);
    } else {
        return moveTo(next);
    }
    // Reached only when the run is over, since a free stride has returned above. updateDash() set
    // the timer to 0 before the run, so the recovery gets its full time.
    dushState = Dash::Recover;
    animator->play("dushEnd");
}

void enemy::drawGizmos(engine::Gizmos& gizmos) const {
    for (std::size_t i = 0; i < path.size(); ++i) {
        gizmos.dot(oriPos + path[i], engine::Gizmos::kRed);
        // The last point is joined to the first, as moveNext() walks the path in a circle.
        gizmos.line(oriPos + path[i], oriPos + path[(i + 1) % path.size()], engine::Gizmos::kRed);
    }
}
