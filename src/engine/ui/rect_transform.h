#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

/// A rectangle as it stands on the screen (in pixels) or, on a world canvas, in the world.
struct Frame {
    /// From canvas units about the pivot.
    Transform transform;
    Rect rect;

    bool contains(Vec2 point) const { return rect.contains(transform.unapply(point)); }
    /// Anticlockwise from the lower left.
    std::array<Vec2, 4> corners() const;
    Rect bounds() const;
};

/// The points of the parent that a rectangle's corners follow, from (0, 0) at the lower left to (1, 1). Written as
/// `[left, bottom, right, top]` or by name: `centre`, `left`, `top-right` and so on hold to one point; `fill`,
/// `fill-x`, `fill-y`, `fill-top`, `fill-left` and so on stretch.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// Places its object within the parent's rectangle, in canvas units with y upwards. An object without one fills its
/// parent. The object's own `at`, `angle` and `scale` come on top, about the pivot.
class RectTransform : public Component {
public:
    static void describe(Type<RectTransform>& type);

    /// Of the pivot, from the anchor. `position` in data.
    Vec2 anchoredPosition{0};
    /// Added to the distance between the anchors: the size itself, unless they stretch. `size` in data.
    Vec2 sizeDelta{0};
    Anchor anchor;
    /// When absent, the same point of this rectangle as the anchor is of the parent.
    std::optional<Vec2> pivot;

    virtual Frame frameWithin(const Frame& parent) const;
    Frame frame() const;
    Vec2 size() const { return frame().rect.size(); }
    Vec2 pivotPoint() const { return pivot.value_or((anchor.min + anchor.max) / 2.f); }

    /// Where the pivot is, in pixels; on a world canvas, in the world.
    Vec2 screenPosition() const { return frame().transform.position; }
    void setScreenPosition(Vec2 point);
};

/// The object's `T`, unless that is switched off.
template <class T>
T* enabledOn(const Object& object) {
    T* const component = object.get<T>().get();
    return component && component->enabled() ? component : nullptr;
}

Frame frameOf(const Object& object);
/// The same where the parent's frame is at hand.
Frame frameOf(const Object& object, const Frame& parent);

/// The pixels that an object of the interface covers.
Rect screenRectOf(const Object& object);

} // namespace engine::ui

template <>
struct engine::Reader<engine::ui::Anchor> {
    static void read(const Data& data, ui::Anchor& value, Object*);
};
