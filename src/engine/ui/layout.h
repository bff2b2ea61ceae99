#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

/// Places the shown children that have a `RectTransform`, at the end of every frame.
class Layout : public Component {
public:
    static void describe(Type<Layout>& type);

    /// Does now what the end of the frame would do, for every layout on and below the object.
    static void rebuild(const Object& root);

    void lateUpdate() override { rebuild(object()); }

    Vec2 spacing{0};
    Vec2 padding{0};
    Alignment align = Alignment::Centre;
    /// The layout's own rectangle grows and shrinks with its content, in the direction that the content runs.
    bool fit = false;

protected:
    using Items = std::span<RectTransform* const>;

    virtual void arrange(Items items) = 0;

    /// The size within the padding.
    Vec2 room() const;
    /// Fits the layout along `axis` if it should, and gives the content's top-left corner, counted right and down.
    Vec2 makeRoom(Vec2 content, int axis);
    static void place(RectTransform& item, Vec2 corner, Vec2 size);
};

/// Children side by side, each in its own size.
class StackLayout : public Layout {
public:
    static void describe(Type<StackLayout>& type);

    /// The children take the layout's whole breadth.
    bool stretch = false;
    /// A child that is a text takes the length that its words need.
    bool fitTexts = false;

protected:
    explicit StackLayout(int runningAxis) : axis(runningAxis) {}
    void arrange(Items items) override;

private:
    int axis;
};

/// From left to right.
class HorizontalLayout : public StackLayout {
public:
    HorizontalLayout() : StackLayout(0) {}
};

/// From the top down.
class VerticalLayout : public StackLayout {
public:
    VerticalLayout() : StackLayout(1) {}
};

/// Equal cells, row by row.
class GridLayout : public Layout {
public:
    static void describe(Type<GridLayout>& type);

    Vec2 cellSize{100};
    /// 0 for as many as there is room for.
    int columns = 0;

protected:
    void arrange(Items items) override;
};

} // namespace engine::ui
