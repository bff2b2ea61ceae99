/*
 * Runs a timed card that can be closed early. `update` counts real time up to `duration()`, moves
 * the bar, and at the end swaps `waiting` for `finished` and raises `paid` if there is a reward.
 * `takeKeys` reads the same clock to decide which keys may close the card.
 */
#include "sdk/local/screens/ad_card.h"

#include "engine/input/input.h"

namespace sdk::local {

void AdCard::describe(engine::Type<AdCard>& type) {
    type.base<Screen>();
    type.field("rewarded", &AdCard::rewarded).field("bar", &AdCard::bar).field("closeButton", &AdCard::closeButton);
    type.field("waiting", &AdCard::waiting).field("finished", &AdCard::finished);
}

void AdCard::validate() const {
    if (!bar || !closeButton || !waiting || !finished)
        throw std::runtime_error("needs bar, closeButton, waiting and finished");
}

void AdCard::update() {
    // Once the time is full nothing below runs again, so `paid` is raised at most once. With a
    // reward, the bar stands at half after 1.5 seconds, and the close button has shown since the
    // first.
    if (elapsed >= duration()) return;
    elapsed += engine::clock().realDelta();
    bar->fillAmount = std::min(elapsed / duration(), 1.f);
    closeButton->setActive(elapsed >= kCloseAfterSeconds);
    if (elapsed < duration()) return;

    waiting->setActive(false);
    finished->setActive(true);
    if (rewarded) paid();
}

void AdCard::takeKeys() {
    // Only the cancel key gives up a reward that is still to come.
    const bool cancelled = engine::input().pressed(engine::Button::Cancel) && elapsed >= kCloseAfterSeconds;
    if (cancelled || (confirmPressed() && elapsed >= duration())) close();
}

} // namespace sdk::local
