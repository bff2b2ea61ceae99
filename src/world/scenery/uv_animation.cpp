/*
 * Scrolls a raw image by moving its uvRect a little in each update. A local one advances the
 * image's own rectangle, while the others advance the shared one and copy it to their image.
 */
#include "world/scenery/uv_animation.h"

#include "engine/base/run_state.h"

namespace {

const engine::RunState kRunState{UVAnimation::uvRect};

float scrolled(float place, float speed) {
    place += speed * engine::deltaTime();
    // Past 1 it starts again from 0 and drops the excess: 0.99 with a step of 0.02 gives 0.
    return place > 1 ? 0 : place;
}

} // namespace

void UVAnimation::describe(engine::Type<UVAnimation>& type) {
    type.field("speedX", &UVAnimation::speedX).field("speed", &UVAnimation::speed).field("local", &UVAnimation::local);
}

void UVAnimation::validate() const {
    if (!get<engine::ui::RawImage>()) throw std::invalid_argument("a UVAnimation needs a RawImage beside it");
}

void UVAnimation::start() {
    image = get<engine::ui::RawImage>();
    if (!local) image->uvRect = uvRect;
}

void UVAnimation::update() {
    // A reference, so the new place is kept for the next frame in whichever rectangle is in use.
    engine::Rect& shown = local ? image->uvRect : uvRect;
    shown.x = scrolled(shown.x, speedX);
    shown.y = scrolled(shown.y, speed);
    image->uvRect = shown;
}
