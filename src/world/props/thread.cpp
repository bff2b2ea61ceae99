/*
 * Draws a moving row of dots along a straight or arched path to each active end. update() advances
 * brightness and phase, which all the paths share, and draw() turns them into sprites without
 * changing any state.
 */
#include "world/props/thread.h"

#include "engine/math/easing.h"
#include "engine/physics/collider.h"

using engine::Vec2;

namespace {

constexpr float kFadeTime = 0.2f;  // seconds
constexpr float kLitSpeed = 0.9f;  // units per second
constexpr float kHighestArch = 1;  // units
constexpr float kDimAlpha = 0.62f; // of its colour
constexpr float kDimScale = 0.7f;  // of its sprite

/// Things that a map stretches have their origin at their foot.
Vec2 middleOf(const engine::Object& object) {
    const auto box = object.get<engine::BoxCollider>();
    return box ? box->bounds().centre() : object.xy();
}

} // namespace

void Thread::describe(engine::Type<Thread>& type) {
    type.field("sprite", &Thread::sprite)
        .field("ends", &Thread::ends)
        .field("lit", &Thread::lit)
        .field("spacing", &Thread::spacing)
        .field("arch", &Thread::arch)
        .field("drift", &Thread::drift)
        .base<Renderer>();
}

void Thread::update() {
    brightness = engine::moveTowards(brightness, lit ? 1.f : 0.f, engine::deltaTime() / kFadeTime);
    // Phase wraps within one spacing, where each dot takes the place of the next, so the row seems
    // to run on endlessly. A negative drift wraps too: -0.05 becomes 0.95.
    phase = glm::fract(phase + glm::mix(drift, kLitSpeed, brightness) * engine::deltaTime() / spacing);
}

void Thread::draw(engine::Mesh& mesh, const engine::Rect& visible) const {
    if (!sprite || spacing <= 0) return;
    for (const auto& end : ends)
        if (end && end->active()) drawTo(middleOf(*end), mesh, visible);
}

void Thread::drawTo(Vec2 end, engine::Mesh& mesh, const engine::Rect& visible) const {
    const Vec2 span = end - xy();
    const float dots = glm::length(span) / spacing;
    // An arch of 0.2 rises 0.6 over a width of 3, but over 10 it is capped at 1 instead of 2.
    // Sagging has no cap.
    const float height = std::min(arch * std::abs(span.x), kHighestArch);
    const Vec2 scale(glm::mix(kDimScale, 1.f, brightness));
    // If the end lies on the start, dots is 0 and the loop is skipped, so share never divides by
    // 0.
    for (float dot = phase; dot < dots; ++dot) {
        const float share = dot / dots;
        const Vec2 point = xy() + span * share + Vec2(0, 4 * height * share * (1 - share));
        if (!visible.overlaps(engine::Rect::around(point, sprite->size()))) continue;
        engine::Brush paint = brush();
        // Dots fade in over the first spacing and out over the last, which hides the wrap: at 0.25
        // spacings from either end a dot has a quarter of its alpha.
        paint.color.a *= glm::mix(kDimAlpha, 1.f, brightness) * std::min({dot, dots - dot, 1.f});
        engine::drawSprite(mesh, *sprite, {{point, 0}, 0, scale}, paint);
    }
}
