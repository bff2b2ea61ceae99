/*
 * Moves several kinds of shots and decides what each contact does. The monsters' shots share one
 * rule for what stops them and one way to kill the cat, and neither ends the shot when it hits
 * her. A shot either is destroyed or, if it is pooled, goes back into hiding and waits to be shown
 * again. The ship at the end spawns its shots on a timer of its own.
 */
#include "world/monsters/bullets.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "world/blocks/attach_block.h"
#include "world/cat/player_platformer_controller.h"
#include "world/platforms/platform.h"
#include "world/tags.h"

namespace {

constexpr float kPlayerBulletLife = 5; // seconds
constexpr const char* kStoppedState = "dead";

void killCat(const std::string& killer) {
    if (const auto& cat = PlayerPlatformerController::_instance) cat->die(true, killer);
}

} // namespace

bool stopsBullets(const engine::Collider& collider) {
    const std::string& tag = collider.object().tag;
    // A platform is judged by its bulletBlock alone, even if its collider is a trigger. Everything
    // else stops a shot if it is solid and not tagged as an enemy.
    if (tag != tags::kPlatform) return tag != tags::kEnemy && !collider.isTrigger();
    const auto deck = collider.get<platform>();
    return deck && deck->bulletBlock;
}

void bullet::describe(engine::Type<bullet>& type) {
    type.field("speed", &bullet::speed)
        .field("destoryTime", &bullet::destoryTime)
        .field("side", &bullet::side)
        .field("vertical", &bullet::vertical);
}

void bullet::initialize(bool right, bool isVertical) {
    side = right ? 1 : -1;
    vertical = isVertical;
    // The picture faces left unless it is flipped. For a vertical shot, `right` means along its up
    // axis.
    get<engine::SpriteRenderer>()->flipX = right;
}

void bullet::start() {
    if (destoryTime > 0) object().destroy(destoryTime);
}

void bullet::update() {
    // The axes are the object's own, so turning the object turns its path.
    object().move((vertical ? object().up() : object().right()) * speed * static_cast<float>(side) *
                  engine::deltaTime());
}

void bullet::onTriggerEnter(engine::Collider& other) {
    if (isCat(other))
        HitPlayer();
    else if (stopsBullets(other))
        object().destroy();
}

void bullet::HitPlayer() {
    killCat("Monster");
}

void ForwardBullet::describe(engine::Type<ForwardBullet>& type) {
    type.field("killTag", &ForwardBullet::killTag)
        .field("speed", &ForwardBullet::speed)
        .field("direction", &ForwardBullet::direction)
        .field("destoryTime", &ForwardBullet::destoryTime)
        .field("hideObject", &ForwardBullet::hideObject)
        .field("killTotem", &ForwardBullet::killTotem)
        .field("hitPlatform", &ForwardBullet::hitPlatform)
        .field("destroyAnimation", &ForwardBullet::destroyAnimation);
    type.method("dead", &ForwardBullet::dead);
}

void ForwardBullet::validate() const {
    if (!get<engine::Collider>() || !get<engine::SpriteRenderer>())
        throw std::runtime_error("a bullet needs a collider and a sprite");
    if (destroyAnimation) get<engine::Animator>()->requireStates({kStoppedState});
}

void ForwardBullet::awake() {
    // A pooled shot starts out hidden and does nothing until hide(false) is called.
    if (hideObject)
        hide(true);
    else
        object().destroy(destoryTime);
}

void ForwardBullet::update() {
    if (!isHide) object().setPosition(position() + direction * speed * engine::deltaTime());
    if (!hideObject) return;
    // The clock of a pooled shot also runs while it is hidden. That does no harm, since running
    // out only hides it again, and showing it sets the clock back to 0.
    timer += engine::deltaTime();
    if (timer <= destoryTime) return;
    timer = 0;
    hide(true);
}

void ForwardBullet::hide(bool hidden) {
    if (!hidden) timer = 0;
    isHide = hidden;
    get<engine::Collider>()->setEnabled(!hidden);
    get<engine::SpriteRenderer>()->setEnabled(!hidden);
}

void ForwardBullet::dead() {
    if (hideObject)
        hide(true);
    else
        object().destroy();
}

void ForwardBullet::onTriggerEnter(engine::Collider& other) {
    if (isCat(other)) return killCat(killTag);
    // Comes before the lantern test and returns, so a shot that is stopped by a lantern doesn't
    // kill through it.
    if (hitPlatform && stopsBullets(other)) return stop();
    if (const auto lantern = other.get<AttachBlock>(); killTotem && lantern && lantern->selected()) killCat(killTag);
}

void ForwardBullet::stop() {
    if (!destroyAnimation) return dead();
    // The sprite stays visible for the animation, unlike in hide(). Without its collider and with
    // isHide set, the shot can neither hit nor move. It goes when dead() is called by name or,
    // failing that, when its lifetime ends.
    get<engine::Animator>()->play(kStoppedState);
    get<engine::Collider>()->setEnabled(false);
    isHide = true;
}

void playerBullet::start() {
    object().destroy(kPlayerBulletLife);
}

void PlayerShip::describe(engine::Type<PlayerShip>& type) {
    type.field("playerBullet", &PlayerShip::playerBullet)
        .field("shootTime", &PlayerShip::shootTime)
        .field("allowShoot", &PlayerShip::allowShoot);
}

void PlayerShip::validate() const {
    if (!playerBullet) throw std::runtime_error("a ship needs its playerBullet");
}

void PlayerShip::update() {
    if (!allowShoot) return;
    shootTimer += engine::deltaTime();
    if (shootTimer <= shootTime) return;
    // Keeps the remainder, so the rate doesn't drift: with a shootTime of 0.5, a timer of 0.52
    // goes on from 0.02. At most one shot leaves per frame.
    shootTimer -= shootTime;
    engine::stage().instantiate(*playerBullet, position());
}
