/*
 * Takes the input as soon as the page wakes, and passes it to the derived page's `takeKeys`.
 */
#include "sdk/local/screens/screen.h"

#include "engine/input/input.h"

namespace sdk::local {

void Screen::awake() {
    engine::input().capture(*this, [this] { takeKeys(); });
}

void Screen::close() {
    // A page may be closed by a key and a button at once, but `closed` is raised only the first
    // time.
    if (object().doomed()) return;
    object().destroy();
    closed();
}

bool Screen::confirmPressed() {
    return engine::input().pressed(engine::Button::Jump) || engine::input().pressed(engine::Button::Active);
}

} // namespace sdk::local
