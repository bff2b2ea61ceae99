/*
 * Two components that change sprite alpha a little each frame. One runs from a flag set from
 * outside; the other has its trigger callbacks merely record the goal in hide, and its update()
 * moves towards that goal.
 */
#include "world/props/faders.h"

#include "engine/math/easing.h"
#include "engine/physics/collider.h"
#include "world/tags.h"

void AlphaChanger::describe(engine::Type<AlphaChanger>& type) {
    type.field("changeAlpha", &AlphaChanger::changeAlpha)
        .field("alpha", &AlphaChanger::alpha)
        .field("changeSpeed", &AlphaChanger::changeSpeed);
}

void AlphaChanger::update() {
    if (!changeAlpha || alpha <= 0) return;
    alpha += engine::deltaTime() * changeSpeed;
    // The step may overshoot, say from 0.01 to -0.006, so the clamp makes the last write exactly
    // 0. The sprite's own tint is replaced by white.
    get<engine::Renderer>()->color = {1, 1, 1, engine::clamp01(alpha)};
}

void EnterHider::describe(engine::Type<EnterHider>& type) {
    type.field("hideSprite", &EnterHider::hideSprite)
        .field("color", &EnterHider::color)
        .field("transformTime", &EnterHider::transformTime);
}

void EnterHider::update() {
    const float goal = hide ? 0 : 1;
    if (color.a == goal) return;
    // A full fade takes transformTime: at 0.5 s, a frame of 0.1 s moves alpha by 0.2. Turning back
    // midway goes on from the current alpha.
    color.a = engine::moveTowards(color.a, goal, engine::deltaTime() / transformTime);
    for (const auto& sprite : hideSprite)
        if (sprite) sprite->color = color;
}

void EnterHider::onTriggerEnter(engine::Collider& other) {
    if (isCat(other)) hide = true;
}

void EnterHider::onTriggerExit(engine::Collider& other) {
    if (isCat(other)) hide = false;
}
