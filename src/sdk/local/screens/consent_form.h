#pragma once

#include "sdk/local/screens/screen.h"

namespace sdk::local {

/// Asks whether ads may be personalised, and waits for the answer however long it takes.
class ConsentForm : public Screen {
public:
    static void describe(engine::Type<ConsentForm>& type);

    void validate() const override;
    void answer(bool allow);

    engine::Event<bool> answered;

private:
    void takeKeys() override;

    /// The rings that mark what the keys have chosen. At first neither shows, so a stray press answers nothing.
    engine::Ref<engine::Object> declineFocus;
    engine::Ref<engine::Object> allowFocus;
};

} // namespace sdk::local
