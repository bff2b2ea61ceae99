/*
 * Keeps the screen's canvases and works out what they show and what lies under a point. Both go
 * through shownCanvases(): drawing runs from the lowest canvas up and searching from the topmost
 * down, so what is seen on top is found first.
 */
#include "engine/ui/interface.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/painter.h"

namespace engine::ui {
namespace {

Ref<Object> topmostAt(Object& object, const Frame& frame, Vec2 point) {
    // Such a group takes its whole subtree out of the search, not just itself.
    if (const CanvasGroup* group = enabledOn<CanvasGroup>(object); group && !group->blocks) return nullptr;
    // A frame scaled to nothing holds no point. A point outside the frame still goes on to the
    // children, which may reach beyond it, unless a mask cuts them off.
    const bool inside = frame.transform.scale.x * frame.transform.scale.y != 0 && frame.contains(point);
    if (!inside && enabledOn<Mask>(object)) return nullptr;

    // Later siblings are painted over earlier ones, so the search runs backwards, and children
    // come before their parent.
    for (std::size_t i = object.childCount(); i-- > 0;) {
        Object& child = *object.child(i);
        if (!child.active()) continue;
        if (Ref<Object> found = topmostAt(child, frameOf(child, frame), point)) return found;
    }
    const Graphic* const graphic = enabledOn<Graphic>(object);
    return inside && ((graphic && graphic->blocks) || enabledOn<Control>(object)) ? &object : nullptr;
}

} // namespace

void Interface::add(Canvas& canvas) {
    std::erase(canvases, Ref<Canvas>());
    canvases.emplace_back(&canvas);
}

std::vector<Canvas*> Interface::shownCanvases() const {
    std::vector<Canvas*> shown;
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas && canvas->activeAndEnabled()) shown.push_back(canvas.get());
    // Being stable, the sort leaves canvases of equal order as they were added.
    std::ranges::stable_sort(shown, {}, &Canvas::order);
    return shown;
}

Ref<Object> Interface::objectAt(Vec2 point) const {
    const std::vector<Canvas*> shown = shownCanvases();
    for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas)
        if (Ref<Object> found = topmostAt((*canvas)->object(), (*canvas)->frame(), point)) return found;
    return nullptr;
}

void Interface::rebuildLayouts() const {
    for (const Canvas* canvas : shownCanvases()) Layout::rebuild(canvas->object());
}

void Interface::draw(Mesh& screen) {
    // This must come before any painting, as it may clear pages that the new mesh would use.
    glyphs.tidy();
    for (Canvas* canvas : shownCanvases()) {
        const float scale = canvas->scaleFactor();
        canvas->guarded([&] { paintCanvas(screen, canvas->object(), {scale, scale, true}); });
    }
}

} // namespace engine::ui
