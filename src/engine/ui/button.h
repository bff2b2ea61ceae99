#pragma once

#include "engine/base/event.h"
#include "engine/scene/call.h"
#include "engine/ui/control.h"

namespace engine::ui {

/// Sinks and darkens under a pointer, and fades when it isn't interactable. Every press is followed by its release.
/// Data binds calls to `onClick`, `onPress` and `onRelease`; code listens to the events.
class Button : public Control {
public:
    static void describe(Type<Button>& type);

    bool held() const { return holds > 0; }
    /// What the button's state does to its looks, and to those of all below it.
    float shownScale() const;
    Color shownTint() const;

    // For the pointers to call.
    void press();
    void release();
    void click();

    Event<> clicked;
    Event<> pressed;
    Event<> released;
    /// Leaves out `Interface::buttonClicked`, and so the click sound.
    bool silent = false;
    /// A finger may slide from this button to another such, which then takes over the press.
    bool slides = false;

private:
    /// From 0 at rest to 1 when held. It follows real time, since buttons work in a pause.
    float depth() const;

    std::vector<Call> onClick;
    std::vector<Call> onPress;
    std::vector<Call> onRelease;
    /// When false a press changes nothing in the looks, as for a backdrop that closes a window.
    bool sinks = true;
    int holds = 0;
    std::optional<double> releaseTime;
};

} // namespace engine::ui
