#pragma once

#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"

/// The line of sparks along which the cat slips into a lantern.
class LinkEffect : public engine::Component {
public:
    static inline engine::Ref<LinkEffect> _instance;

    void linkUp(engine::RadiusMode mode, engine::Vec3 from, engine::Vec3 to);

    void awake() override;

private:
    engine::Ref<engine::ParticleSystem> ps;
};

/// The fading image that the cat leaves behind where she stood.
class playerShadow : public engine::Component {
public:
    static inline engine::Ref<playerShadow> _instance;

    static void describe(engine::Type<playerShadow>& type) { type.field("speed", &playerShadow::speed); }

    void Active(const engine::Sprite* sprite, bool flipX);

    void awake() override;
    void update() override;

private:
    engine::Ref<engine::SpriteRenderer> sr;
    /// Alpha lost per second.
    float speed = 2;
};
