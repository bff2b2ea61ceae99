/*
 * Arranges child rectangles by writing their anchors, sizes and positions. rebuild() walks down
 * the tree and lets inner layouts finish before the one that holds them; arrange() then measures
 * its content, gets the first corner from makeRoom() and hands each item to place(). Corners count
 * right and down from the layout's top left, and place() turns them into positions with y up.
 */
#include "engine/ui/layout.h"

#include "engine/ui/text.h"

namespace engine::ui {

void Layout::describe(Type<Layout>& type) {
    type.field("spacing", &Layout::spacing)
        .field("padding", &Layout::padding)
        .field("align", &Layout::align)
        .field("fit", &Layout::fit);
}

void Layout::rebuild(const Object& root) {
    // An object without a layout passes the walk on to each of its shown children; one with a
    // layout passes it only to children that have one too.
    const Ref<Layout> layout = root.get<Layout>();
    std::vector<RectTransform*> items;
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        const Object& child = *root.child(i);
        if (!child.activeSelf() || child.doomed()) continue;
        // Inner layouts first, since they may change their size.
        if (!layout || child.get<Layout>()) rebuild(child);
        if (RectTransform* const item = child.get<RectTransform>().get()) items.push_back(item);
    }
    if (layout && layout->enabled()) layout->arrange(items);
}

Vec2 Layout::room() const {
    return frameOf(object()).rect.size() - 2.f * padding;
}

Vec2 Layout::makeRoom(Vec2 content, int axis) {
    Vec2 spare = room() - content;
    // The spare room, which may be negative, comes off the layout's own size and is then zeroed,
    // so none is left to align in. With 300 of room and 240 of content, the size shrinks by 60.
    if (const Ref<RectTransform> own = fit ? get<RectTransform>() : nullptr)
        own->sizeDelta[axis] -= std::exchange(spare[axis], 0.f);
    return padding + spare * spareShare(align);
}

void Layout::place(RectTransform& item, Vec2 corner, Vec2 size) {
    // Read before the anchor changes and written back, so the pivot in use stays the same.
    const Vec2 pivot = item.pivotPoint();
    item.pivot = pivot;
    item.anchor = {{0, 1}, {0, 1}};
    item.sizeDelta = size;
    // The anchor is now the parent's top left. A corner of (10, 20), a size of (100, 40) and a
    // central pivot give (60, -40): the item's middle.
    item.anchoredPosition = Vec2(corner.x, -corner.y - size.y) + size * pivot;
}

void StackLayout::describe(Type<StackLayout>& type) {
    type.base<Layout>().field("stretch", &StackLayout::stretch).field("fitTexts", &StackLayout::fitTexts);
}

void StackLayout::arrange(Items items) {
    const int across = 1 - axis;
    Vec2 content{0};
    // The content claims the full breadth, so makeRoom() finds nothing spare there and each item
    // is aligned across by itself in the second loop.
    content[across] = room()[across];
    for (RectTransform* item : items) {
        Vec2& size = item->sizeDelta;
        // This comes before the text is measured, because the height of a text in a column depends
        // on its width.
        if (stretch) size[across] = content[across];
        if (const Ref<Text> text = fitTexts ? item->get<Text>() : nullptr)
            size[axis] = (axis == 0 ? text->preferredSize() : text->preferredSize(size.x))[axis];
        content[axis] += size[axis] + (item == items.front() ? 0 : spacing[axis]);
    }

    Vec2 corner = makeRoom(content, axis);
    for (RectTransform* item : items) {
        const Vec2 size = item->sizeDelta;
        corner[across] = padding[across] + (content[across] - size[across]) * spareShare(align)[across];
        place(*item, corner, size);
        corner[axis] += size[axis] + spacing[axis];
    }
}

void GridLayout::describe(Type<GridLayout>& type) {
    type.base<Layout>().field("cellSize", &GridLayout::cellSize).field("columns", &GridLayout::columns);
}

void GridLayout::arrange(Items items) {
    // The clamp below needs a count of at least 1.
    if (items.empty()) return;
    // A grid that was made exactly wide enough must not lose a column to rounding.
    constexpr float kSlack = 0.01f;
    // At least 1, so that empty cells can't lead to a division by zero.
    const Vec2 pitch = glm::max(cellSize + spacing, 1.f);
    const int count = static_cast<int>(items.size());
    // The last column has no gap after it, so one spacing is added to the room: cells of 100 with
    // gaps of 10 fit three times into 320, as 330 / 110 is 3.
    const int fitting = static_cast<int>((room().x + spacing.x + kSlack) / pitch.x);
    const int perRow = std::clamp(columns > 0 ? columns : fitting, 1, count);
    // Rounds up: 7 items at 3 to a row need 3 rows.
    const int rows = (count + perRow - 1) / perRow;

    const Vec2 corner = makeRoom(Vec2(perRow, rows) * pitch - spacing, 1);
    for (int i = 0; i < count; ++i) place(*items[i], corner + Vec2(i % perRow, i / perRow) * pitch, cellSize);
}

} // namespace engine::ui
