/*
 * Drives two effects, each reached through its _instance: sparks stretched between two points, and
 * a still image that fades out.
 */
#include "world/blocks/possession_effects.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kSweepPerUnit = 2.5f;

} // namespace

void LinkEffect::awake() {
    _instance = this;
    ps = get<engine::ParticleSystem>();
}

void LinkEffect::linkUp(engine::RadiusMode mode, Vec3 from, Vec3 to) {
    const Vec2 back = from - to;
    const float angle = engine::angleBetween(back, {1, 0}) + 180;
    object().setPosition((from + to) / 2.f);
    // From (0, 0) to (2, 0) the centre is (1, 0), the radius 1, the sweep speed 5 and the angle
    // 180 + 180 = 360.
    ps->shape.radius = glm::length(back) / 2;
    ps->shape.radiusSpeed = glm::length(back) * kSweepPerUnit;
    ps->shape.radiusMode = mode;
    ps->shape.angle = from.y < to.y ? -angle : angle;
    ps->play();
}

void playerShadow::awake() {
    _instance = this;
    sr = get<engine::SpriteRenderer>();
}

void playerShadow::Active(const engine::Sprite* sprite, bool flipX) {
    sr->sprite = sprite;
    sr->flipX = flipX;
    sr->color.a = 1;
}

void playerShadow::update() {
    // At the default speed of 2 it is gone after half a second.
    sr->color.a = std::max(sr->color.a - speed * engine::deltaTime(), 0.f);
}
