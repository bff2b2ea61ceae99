/*
 * Lets the keys pick between two answers and then confirm, while `answer` can also be called by
 * name from the described data. Either way `answer` tells the listeners and closes the form.
 */
#include "sdk/local/screens/consent_form.h"

#include "engine/input/input.h"

namespace sdk::local {

void ConsentForm::describe(engine::Type<ConsentForm>& type) {
    type.field("declineFocus", &ConsentForm::declineFocus).field("allowFocus", &ConsentForm::allowFocus);
    type.method("answer", &ConsentForm::answer);
}

void ConsentForm::validate() const {
    if (!declineFocus || !allowFocus) throw std::runtime_error("needs declineFocus and allowFocus");
}

void ConsentForm::takeKeys() {
    const bool chosen = declineFocus->activeSelf() || allowFocus->activeSelf();
    if (chosen && confirmPressed()) return answer(allowFocus->activeSelf());

    const bool right = engine::input().pressed(engine::Button::Right);
    // With no ring showing, a confirm press only brings up the decline ring, and it takes a second
    // press to answer. Right moves to allow.
    if (right || engine::input().pressed(engine::Button::Left) || confirmPressed()) {
        declineFocus->setActive(!right);
        allowFocus->setActive(right);
    }
}

void ConsentForm::answer(bool allow) {
    // A form already on its way out ignores a second answer, so `answered` is raised once, and
    // ahead of `closed`.
    if (object().doomed()) return;
    answered(allow);
    close();
}

} // namespace sdk::local
