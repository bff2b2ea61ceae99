/*
 * Draws a ring of pips whose brightness follows the timer of a pressure plate, asked anew at each
 * draw.
 */
#include "world/switches/timer_dial.h"

#include "engine/math/easing.h"
#include "world/switches/pressure_plate.h"

namespace {

constexpr float kPips = 12;
constexpr float kUnlitAlpha = 0.16f;

} // namespace

void TimerDial::describe(engine::Type<TimerDial>& type) {
    type.field("plate", &TimerDial::plate)
        .field("pip", &TimerDial::pip)
        .field("radius", &TimerDial::radius)
        .base<Renderer>();
}

void TimerDial::draw(engine::Mesh& mesh, const engine::Rect& /*visible*/) const {
    if (!plate || !pip) return;
    const float litPips = plate->getTimerRate() * kPips;
    for (float i = 0; i < kPips; ++i) {
        engine::Brush paint = brush();
        // The pip at the edge fades: a rate of 0.375 gives 4.5, so pips 0 to 3 are full, pip 4 is
        // halfway and the rest are unlit. The clamp also turns the negative rate of an idle delay
        // into 0.
        paint.color.a *= glm::mix(kUnlitAlpha, 1.f, engine::clamp01(litPips - i));
        // Starts at 90 degrees and goes back 30 for each pip.
        const float angle = 90 - 360 * i / kPips;
        engine::drawSprite(mesh, *pip, {{xy() + engine::direction(angle) * radius, 0}, angle}, paint);
    }
}
