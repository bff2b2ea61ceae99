/*
 * Lets a cat wander, jump and be dragged around a room whose left and right edges join.
 * UpdateMovement() wraps her position, runs the timers while she is grounded, pushes her along
 * speedX and passes the motion to the animator. A speedX of 0 means waiting, anything else
 * walking, and one timer serves both. A drag suspends all but the wrapping until OnRelease().
 */
#include "ui/house/cat_house_cat.h"

#include "core/data/skin.h"
#include "ui/house/cat_house_controller.h"
#include "ui/menu/looks.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kPopSpeed = 5;         // units a second
constexpr float kGroundedSpeed = 0.3f; // units a second, up or down
constexpr float kPush = 5;             // newtons for each unit of `speedX`
constexpr float kEdgeZone = 0.5f;      // units

CatHouseController& house() {
    return *CatHouseController::_instance;
}

} // namespace

void CatHouseCat::describe(engine::Type<CatHouseCat>& type) {
    type.field("rig", &CatHouseCat::rig)
        .field("col", &CatHouseCat::col)
        .field("animator", &CatHouseCat::animator)
        .field("spriteRenderer", &CatHouseCat::spriteRenderer)
        .field("shadowRenderer", &CatHouseCat::shadowRenderer)
        .field("dragging", &CatHouseCat::dragging);
}

void CatHouseCat::Init(const Skin& skin) {
    ChangeSkin(skin);
    // Remembered because OnClick() sets the scale to 0 and OnRelease() puts this value back.
    gravityScale = rig->gravityScale();
    rig->setVelocity({0, kPopSpeed});
    face(false);
    jumpTimer = house().RandomJumpTime();
    canDrag = true;
}

void CatHouseCat::ChangeSkin(const Skin& skin) {
    id = skin.id;
    object().name = "house-cat-" + std::to_string(id);
    // The controller goes first, so that the flags below reach the new one.
    animator->setController(skin.controller);
    animator->setBool("atHome", true);
    animator->setBool("held", dragging);
}

void CatHouseCat::Highlight(bool lit) {
    spriteRenderer->color = shadowRenderer->color = looks::litIf(lit);
}

void CatHouseCat::UpdateMovement(float dt) {
    wrapAround();
    if (dragging) return;

    const bool grounded = std::abs(rig->velocity().y) < kGroundedSpeed;
    if (grounded) {
        // Runs while she waits as well, but only MoveUpdate() jumps, so a jump that falls due
        // during a wait comes with the next walk.
        jumpTimer -= dt;
        speedX != 0 ? MoveUpdate(dt) : WaitUpdate(dt);
    }
    rig->addForce({kPush * speedX, 0});
    pose(rig->velocity(), grounded);
}

void CatHouseCat::wrapAround() {
    const float width = house().RoomSize().x;
    // Worked out at each use, since the move below changes her side. In a room 10 wide, a cat at
    // 5.2 moves by -10 to -4.8; her shadow then sits 10 to the right, at 5.2, and shows the part
    // of her beyond the edge.
    const auto across = [&] { return xy().x >= 0 ? -width : width; };

    if (std::abs(xy().x) > width / 2) object().move({across(), 0});
    shadowRenderer->object().setActive(std::abs(xy().x) > width / 2 - kEdgeZone);
    shadowRenderer->object().setLocalPosition({across(), 0, 0});
}

void CatHouseCat::WaitUpdate(float dt) {
    timer -= dt;
    if (timer > 0) return;
    timer = house().RandomWalkTime();
    speedX = house().RandomSpeedX();
    face(speedX < 0);
}

void CatHouseCat::MoveUpdate(float dt) {
    timer -= dt;
    if (timer <= 0) {
        speedX = 0;
        timer = house().RandomWaitTime();
    }
    if (jumpTimer <= 0) {
        // Dividing by the mass makes the power an impulse: 6 with a mass of 2 adds 3 units a
        // second.
        rig->setVelocity(rig->velocity() + Vec2(0, house().RandomJumpPower() / rig->mass()));
        jumpTimer = house().RandomJumpTime();
    }
}

void CatHouseCat::UpdateShadow() {
    shadowRenderer->sprite = spriteRenderer->sprite;
}

void CatHouseCat::face(bool left) {
    spriteRenderer->flipX = shadowRenderer->flipX = left;
}

void CatHouseCat::pose(Vec2 velocity, bool grounded) {
    animator->setFloat("velocityX", std::abs(velocity.x));
    animator->setFloat("velocityY", velocity.y);
    animator->setBool("grounded", grounded);
    animator->setBool("held", dragging);
}

void CatHouseCat::OnClick(Vec3 position) {
    if (!canDrag) return;
    dragging = true;
    // Weightless, or she would slip from a finger that holds still.
    rig->setGravityScale(0);
    rig->setVelocity(Vec2(0));
    // Keeps the gap between finger and cat, so that she doesn't leap to the finger on the first
    // drag.
    offset = xy() - Vec2(position);
    // UpdateMovement() skips pose() during a drag, so this one stays until the release.
    pose({0, 1}, false);
    house().PlayCatSound();
}

void CatHouseCat::OnDrag(Vec3 position) {
    if (!CatHouseController::_instance || !dragging) return;
    const Vec2 reach = house().RoomSize() / 2.f;
    object().setXy(glm::clamp(Vec2(position) + offset, -reach, reach));
}

void CatHouseCat::OnRelease() {
    // A release without a drag leaves gravity alone.
    if (std::exchange(dragging, false)) rig->setGravityScale(gravityScale);
}
