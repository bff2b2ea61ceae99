/*
 * Crossfades two sets of sprites and their optional weather particles by the target's horizontal
 * position. start() gathers the renderers once, so sprites added to a backdrop later aren't
 * tinted. update() then works out one share and gives the two sides opposite alphas.
 */
#include "world/scenery/background_switcher.h"

namespace {

void tint(std::span<const engine::Ref<engine::SpriteRenderer>> sprites,
          const engine::Ref<engine::ParticleSystem>& weather, const char* colorParameter, engine::Color color) {
    for (const auto& sprite : sprites)
        if (sprite) sprite->color = color;
    if (weather) weather->material().setColor(colorParameter, color);
}

} // namespace

void BackgroundSwitcher::describe(engine::Type<BackgroundSwitcher>& type) {
    type.field("bg1", &BackgroundSwitcher::bg1)
        .field("bg2", &BackgroundSwitcher::bg2)
        .field("particleSystem1", &BackgroundSwitcher::particleSystem1)
        .field("particleSystem2", &BackgroundSwitcher::particleSystem2)
        .field("color1", &BackgroundSwitcher::color1)
        .field("color2", &BackgroundSwitcher::color2)
        .field("swtichPoint", &BackgroundSwitcher::swtichPoint)
        .field("switchXRange", &BackgroundSwitcher::switchXRange)
        .field("target", &BackgroundSwitcher::target);
}

void BackgroundSwitcher::validate() const {
    if (!bg1 || !bg2 || !swtichPoint) throw std::invalid_argument("bg1, bg2 and swtichPoint must be set");
    // The range divides the distance in update().
    if (switchXRange == 0) throw std::invalid_argument("switchXRange must not be 0");
}

void BackgroundSwitcher::start() {
    spriteRenderer1 = bg1->getAll<engine::SpriteRenderer>();
    spriteRenderer2 = bg2->getAll<engine::SpriteRenderer>();
}

void BackgroundSwitcher::update() {
    if (!target) return;
    // With the point at 10 and a range of 4, a target at 8 gives 1, at 9 gives 0.75, at 10 gives
    // 0.5 and at 12 gives 0.
    const float share = glm::clamp((swtichPoint->xy().x - target->xy().x) / switchXRange + 0.5f, 0.f, 1.f);
    if (share == lerpValue) return;
    lerpValue = share;
    // The share replaces any alpha set in the colours; their red, green and blue stay.
    color1.a = share;
    color2.a = 1 - share;
    tint(spriteRenderer1, particleSystem1, "_Color", color1);
    tint(spriteRenderer2, particleSystem2, "_TintColor", color2);
}
