#pragma once

#include "engine/ui/control.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

/// Slides `content` about within its own rectangle, by dragging or with the wheel. Add a `Mask` to hide the rest.
class ScrollView : public Draggable {
public:
    static void describe(Type<ScrollView>& type);

    /// To the left end and the top.
    void scrollToStart();
    void turnWheel(Vec2 notches);

    void validate() const override;
    void lateUpdate() override;
    void beginDrag(const Drag& drag) override;
    void drag(const Drag& drag) override;
    void endDrag() override { dragging = false; }

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

private:
    /// Moves the content by that many canvas units, as far as it can go.
    void slide(Vec2 offset);

    Vec2 lastPointer{0};
    Vec2 draggedThisFrame{0};
    Vec2 velocity{0};
    bool dragging = false;
};

} // namespace engine::ui
