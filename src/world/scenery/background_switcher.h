#pragma once

#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"

/// Fades from one backdrop to another as its target passes a point from left to right.
class BackgroundSwitcher : public engine::Component {
public:
    static void describe(engine::Type<BackgroundSwitcher>& type);

    void validate() const override;
    void start() override;
    void update() override;

private:
    using Sprites = std::vector<engine::Ref<engine::SpriteRenderer>>;

    engine::Ref<engine::Object> bg1;
    engine::Ref<engine::Object> bg2;
    engine::Ref<engine::ParticleSystem> particleSystem1;
    engine::Ref<engine::ParticleSystem> particleSystem2;
    engine::Color color1 = engine::kWhite;
    engine::Color color2 = engine::kWhite;
    Sprites spriteRenderer1;
    Sprites spriteRenderer2;
    /// The first backdrop's share. Empty until a blend has been shown, so that the first one always is.
    std::optional<float> lerpValue;
    engine::Ref<engine::Object> swtichPoint;
    /// The width of the blend, in world units.
    float switchXRange = 1;
    engine::Ref<engine::Object> target;
};
