#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

/// A finger or the mouse during one press. Positions are screen pixels.
struct Drag {
    Vec2 start{0};
    Vec2 position{0};
};

/// Something that takes the pointer anywhere in its rectangle, and on whatever lies below it in the tree.
class Control : public Component {
public:
    /// Enabled, shown, `interactable` and in no group that says otherwise.
    bool usable() const;

    bool interactable = true;
};

/// A control that follows a pointer once it has moved a little.
class Draggable : public Control {
public:
    virtual void beginDrag(const Drag& drag) = 0;
    virtual void drag(const Drag& drag) = 0;
    virtual void endDrag() {}
};

} // namespace engine::ui
