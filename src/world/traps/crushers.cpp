/*
 * Moves two kinds of crushing block. doorTrap is a state machine run by update(): wait() counts up
 * to reloadTime, slam() speeds up until it has covered `distance`, and rise() returns at a steady
 * speed, each choosing the next state. FallTrap stays put until it is activated, then falls in
 * fixed physics steps and shatters on the second step that meets a floor.
 */
#include "world/traps/crushers.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/gizmos.h"
#include "engine/scene/stage.h"
#include "world/camera/camera_manager.h"

using engine::Vec2;

namespace {

constexpr float kShake = 0.1f;
constexpr float kWarningTime = 0.5f; // seconds
constexpr float kDebrisLife = 1;     // seconds
// For a unit normal, this accepts surfaces tilted less than 60 degrees from level, so brushing a
// wall isn't a landing.
constexpr float kFloorNormalY = 0.5f;

} // namespace

void doorTrap::describe(engine::Type<doorTrap>& type) {
    type.field("reloadTime", &doorTrap::reloadTime)
        .field("startTime", &doorTrap::startTime)
        .field("downAcceleration", &doorTrap::downAcceleration)
        .field("upSpeed", &doorTrap::upSpeed)
        .field("distance", &doorTrap::distance)
        .field("horizontal", &doorTrap::horizontal)
        .field("invest", &doorTrap::invest)
        .field("warning", &doorTrap::warning)
        .field("slamSound", &doorTrap::slamSound)
        .field("state", &doorTrap::state);
}

Vec2 doorTrap::heading() const {
    return (horizontal ? Vec2(1, 0) : Vec2(0, 1)) * (invest ? 1.f : -1.f);
}

void doorTrap::start() {
    // A head start on the first wait: with a reloadTime of 3 and a startTime of 1, it slams after
    // about 2 seconds.
    timer = startTime;
    height = position()[horizontal ? 0 : 1];
}

void doorTrap::update() {
    switch (state) {
    // Waiting leaves the object where it is. The frame in which rise() ends still goes on to place
    // it, exactly at home.
    case State::waiting: return wait();
    case State::slamming: slam(); break;
    case State::rising: rise(); break;
    }
    Vec2 place = xy();
    const int axis = horizontal ? 0 : 1;
    // Worked out from home each time rather than added to the last place, so errors don't build
    // up. The other coordinate is left as it was found.
    place[axis] = height + heading()[axis] * travelled;
    object().setXy(place);
}

void doorTrap::wait() {
    timer += engine::deltaTime();
    if (warning) warning->setActive(timer > reloadTime - kWarningTime);
    if (timer <= reloadTime) return;
    // Keeps the excess for the next wait. The timer stands still during the slam and the return.
    timer -= reloadTime;
    downSpeed = 0;
    state = State::slamming;
}

void doorTrap::slam() {
    downSpeed += downAcceleration * engine::deltaTime();
    // The cap makes it stop at exactly `distance`, however long the frame.
    travelled = std::min(travelled + downSpeed * engine::deltaTime(), distance);
    if (travelled < distance) return;
    state = State::rising;
    if (warning) warning->setActive(false);
    // Without a camera there is neither shake nor sound.
    if (const auto& camera = CameraManager::_instance) {
        camera->CamShake(kShake, &object());
        slamSound.Play(camera->nearness(&object()));
    }
}

void doorTrap::rise() {
    travelled = std::max(travelled - upSpeed * engine::deltaTime(), 0.f);
    if (travelled == 0) state = State::waiting;
}

void doorTrap::drawGizmos(engine::Gizmos& gizmos) const {
    // Taking off what is already travelled keeps the far end of the line fixed while the block
    // moves.
    gizmos.line(xy(), xy() + heading() * (distance - travelled), engine::Gizmos::kRed);
}

void FallTrap::describe(engine::Type<FallTrap>& type) {
    type.field("breakEffect", &FallTrap::breakEffect)
        .field("acceleration", &FallTrap::acceleration)
        .field("shakeEffect", &FallTrap::shakeEffect)
        .field("fall", &FallTrap::fall);
    type.method("Activate", &FallTrap::Activate);
}

void FallTrap::start() {
    // Gravity points down as a negative y, while `speed` counts downwards as positive.
    if (acceleration == 0) acceleration = -engine::physics().gravity().y;
}

void FallTrap::fixedUpdate() {
    if (!fall) return;
    speed += acceleration * engine::clock().step();
    float drop = std::abs(speed * engine::clock().step());

    std::array<engine::Hit, 16> results;
    // Looks ahead only as far as this step would fall.
    const std::span hits(results.data(), get<engine::Body>()->cast({0, -1}, drop, {}, results));
    const auto floor = std::ranges::find_if(hits, [](const engine::Hit& hit) { return hit.normal.y > kFloorNormalY; });
    if (floor != hits.end()) {
        // exchange() gives the old value, so the first contact only lowers the block onto the
        // floor, and the next step that finds a floor breaks it.
        if (std::exchange(skipped, true)) return shatter();
        drop = floor->distance;
    }
    object().move({0, -drop});
}

void FallTrap::shatter() {
    if (shakeEffect && CameraManager::_instance) CameraManager::_instance->CamShake(kShake);
    if (breakEffect) engine::stage().instantiate(*breakEffect, position())->destroy(kDebrisLife);
    object().destroy();
}
