/*
 * Alternates between waiting and hopping, with one timer that is reset at each change. update()
 * calls takeOff() when the wait is over, and fly() then moves the villager until moveTime has
 * passed.
 */
#include "world/props/npc_mover.h"

#include "engine/animation/animator.h"
#include "engine/base/dice.h"
#include "engine/graphics/sprite_renderer.h"

void npcMover::describe(engine::Type<npcMover>& type) {
    type.field("waitTime", &npcMover::waitTime)
        .field("moveTime", &npcMover::moveTime)
        .field("jumpHeight", &npcMover::jumpHeight)
        .field("range", &npcMover::range);
}

void npcMover::validate() const {
    if (moveTime <= 0) throw std::runtime_error("a hop needs a positive moveTime");
    get<engine::Animator>()->requireStates({"idle", "jumping"});
}

void npcMover::activeNPC(bool on) {
    canMove = on;
    // Starts a full wait afresh; a hop under way keeps its timer.
    if (on && waiting) timer = 0;
}

void npcMover::update() {
    if (waiting && !canMove) return;
    timer += engine::deltaTime();
    if (!waiting)
        fly();
    else if (timer > waitTime)
        takeOff();
}

void npcMover::takeOff() {
    timer = 0;
    waiting = false;
    // Measured from the starting place, not from the last landing, so hops don't add up to a
    // drift.
    targetX = basePos.x + engine::random().range(range);
    speed = engine::Vec2(targetX - position().x, 4 * jumpHeight) / moveTime;
    get<engine::Animator>()->play("jumping");
    get<engine::SpriteRenderer>()->flipX = speed.x > 0;
}

void npcMover::fly() {
    // The pull that brings it to the top at half time and back down at the end.
    const float gravity = 8 * jumpHeight / (moveTime * moveTime);
    object().move(speed * engine::deltaTime());
    speed.y -= gravity * engine::deltaTime();
    if (timer <= moveTime) return;
    timer = 0;
    waiting = true;
    // Frame steps don't end exactly on the curve, so it is set down on the target and at its
    // original height.
    object().setXy({targetX, basePos.y});
    get<engine::Animator>()->play("idle");
}
