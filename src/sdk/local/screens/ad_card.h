#pragma once

#include "engine/ui/image.h"
#include "sdk/local/screens/screen.h"

namespace sdk::local {

/// The card that stands in for an ad. Its clock is real time, since it also shows in a pause.
class AdCard : public Screen {
public:
    static constexpr float kCloseAfterSeconds = 1;
    static constexpr float kPayAfterSeconds = 3;

    static void describe(engine::Type<AdCard>& type);

    void validate() const override;
    void update() override;

    engine::Event<> paid;

private:
    void takeKeys() override;
    float duration() const { return rewarded ? kPayAfterSeconds : kCloseAfterSeconds; }

    bool rewarded = false;
    engine::Ref<engine::ui::Image> bar;
    engine::Ref<engine::Object> closeButton;
    /// Shown until the bar is full, and from then on.
    engine::Ref<engine::Object> waiting;
    engine::Ref<engine::Object> finished;
    float elapsed = 0;
};

} // namespace sdk::local
