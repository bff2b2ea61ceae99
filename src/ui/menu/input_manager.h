#pragma once

#include "engine/scene/component.h"
#include "ui/menu/clickable_target.h"

/// The menus' one pointer: it measures sideways swipes, and picks up `IClickableTarget`s that no window covers.
class InputManager : public engine::Component {
public:
    static inline engine::Ref<InputManager> _instance;
    static inline engine::Ref<IClickableTarget> selectedTarget;

    /// Pixels a frame while the pointer moves; after the release a fling, which dies away.
    static inline float dragSpeed = 0;
    /// Follows `dragSpeed` while `canDrag` holds.
    static inline float uncontrolDragSpeed = 0;
    /// Screen widths swiped during this press.
    static inline float moveRate = 0;
    static inline bool canDrag = true;
    static inline bool holdDown = false;

    void awake() override;
    void update() override;

private:
    void press();
    void drag(float speedFactor);
    void release(float flingFactor);
    std::optional<engine::Vec3> worldPoint() const;

    bool isMobile = false;
    engine::Vec2 touchPos{0};
    /// The latest samples of this press, oldest first.
    std::vector<engine::Vec2> lastPos;
};
