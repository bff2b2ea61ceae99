/*
 * Turns presses and releases into calls, events and looks. `press` and `release` keep a count of
 * holds, from which `depth` derives how far the button has sunk; scale and tint follow from that
 * depth.
 */
#include "engine/ui/button.h"

#include "engine/math/easing.h"
#include "engine/ui/interface.h"

namespace engine::ui {
namespace {

constexpr float kHeldScale = 0.94f;
constexpr float kRiseSeconds = 0.12f;
constexpr Color kHeldTint{0.8f, 0.8f, 0.88f, 1};
constexpr Color kLockedTint{0.8f, 0.8f, 0.88f, 0.45f};

void callAll(const std::vector<Call>& calls) {
    for (const Call& call : calls) call();
}

} // namespace

void Button::describe(Type<Button>& type) {
    type.field("onClick", &Button::onClick)
        .field("onPress", &Button::onPress)
        .field("onRelease", &Button::onRelease)
        .field("interactable", &Button::interactable)
        .field("silent", &Button::silent)
        .field("slides", &Button::slides)
        .field("sinks", &Button::sinks);
}

float Button::depth() const {
    if (!sinks) return 0;
    if (held()) return 1;
    // Empty until the first release, so an untouched button rests at 0.
    return releaseTime ? smoothStep(1, 0, static_cast<float>(clock().realTime() - *releaseTime) / kRiseSeconds) : 0;
}

float Button::shownScale() const {
    // A depth of 0.5 gives a scale of 0.97.
    return glm::mix(1.f, kHeldScale, depth());
}

Color Button::shownTint() const {
    return interactable ? glm::mix(kWhite, kHeldTint, depth()) : kLockedTint;
}

void Button::press() {
    // Several pointers may hold the button at once: the first press and the last release are the
    // ones that are told.
    if (holds++ > 0) return;
    callAll(onPress);
    guarded([&] { pressed(); });
}

void Button::release() {
    // A release without a press is ignored, which keeps the count from going below 0.
    if (holds == 0) return;
    if (--holds > 0) return;
    releaseTime = clock().realTime();
    callAll(onRelease);
    guarded([&] { released(); });
}

// Doesn't ask whether the button is usable; that is left to the caller.
void Button::click() {
    if (!silent) guarded([] { interface().buttonClicked(); });
    callAll(onClick);
    guarded([&] { clicked(); });
}

} // namespace engine::ui
