#pragma once

#include "engine/base/event.h"
#include "engine/ui/control.h"

namespace engine::ui {

/// Tells its listeners how it is dragged. It moves nothing itself.
class DragHandle : public Draggable {
public:
    void beginDrag(const Drag& drag) override { began(drag); }
    void drag(const Drag& drag) override { dragged(drag); }

    Event<const Drag&> began;
    Event<const Drag&> dragged;
};

} // namespace engine::ui
