#pragma once

#include "engine/math/easing.h"
#include "engine/scene/component.h"

namespace engine::ui {

/// Fades its object and all below it as one, and decides whether they take the pointer.
class CanvasGroup : public Component {
public:
    static void describe(Type<CanvasGroup>& type) {
        type.field("alpha", &CanvasGroup::opacity)
            .field("interactable", &CanvasGroup::interactable)
            .field("blocks", &CanvasGroup::blocks);
    }

    float alpha() const { return clamp01(opacity); }
    /// Held to 0..1. What can't be seen can still be pressed.
    void setAlpha(float value) { opacity = clamp01(value); }

    /// When false the controls do nothing, but still stop the pointer.
    bool interactable = true;
    /// When false the pointer passes through to what lies behind.
    bool blocks = true;

private:
    float opacity = 1;
};

} // namespace engine::ui
