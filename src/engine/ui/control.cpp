/*
 * Decides whether a control responds, from its own state and the groups above it.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas_group.h"

namespace engine::ui {

bool Control::usable() const {
    if (!interactable || !activeAndEnabled() || object().doomed()) return false;
    // Starts at the control's own object. One enabled group that refuses is enough, whatever
    // nearer groups say.
    for (Ref<Object> above = &object(); above; above = above->parent()) {
        const Ref<CanvasGroup> group = above->get<CanvasGroup>();
        if (group && group->enabled() && !(group->interactable && group->blocks)) return false;
    }
    return true;
}

} // namespace engine::ui
