/*
 * Lays out a group's children in two steps: work out sizes from the group's padded rectangle, then
 * hand each child's rectangle to Place. Both layouts compute in coordinates measured right and
 * down from the group's top-left corner, and Place alone turns these into anchors and an anchored
 * position with y up. A pass overwrites the anchors, size and position of the children it places,
 * so values set on them elsewhere last only until the next pass.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Keeps the order of children(), which sets the order of placement. Inactive objects, objects
// being destroyed and plain transforms are left out, so they take up no slot and no spacing.
std::vector<RectTransform *> LayoutChildren(const Transform *t) {
    std::vector<RectTransform *> out;
    for (Transform *c : t->children())
        if (auto *rt = RectTransform::Of(c); rt && rt->gameObject()->activeSelf() && !rt->gameObject()->isDestroying())
            out.push_back(rt);
    return out;
}

} // namespace

void LayoutGroup::Place(RectTransform &child, float x, float y, float width, float height) {
    child.Sync();
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = {width, height};
    // The anchored position locates the pivot, not the corner, so the pivot's share of the size is
    // added. With x 10, width 100 and pivot 0.5 the result is 60; with y 20, height 40 and pivot
    // 0.5 it is -20 - 20 = -40.
    child.SetAnchoredPosition({x + width * child.pivot.x, -y - height * (1.0f - child.pivot.y)});
}

void HorizontalOrVerticalLayoutGroup::Arrange(bool horizontal) {
    auto *self = RectTransform::Of(transform());
    if (!self)
        return;
    std::vector<RectTransform *> kids = LayoutChildren(self);
    if (kids.empty())
        return;
    Rect r = self->rect();
    float innerW = r.width - paddingLeft - paddingRight, innerH = r.height - paddingTop - paddingBottom;
    float n = static_cast<float>(kids.size());
    std::vector<Vector2> sizes;
    for (RectTransform *k : kids) {
        // A size the group does not control is read from the child itself. Place makes both
        // anchors equal, so sizeDelta then is the whole size and the next pass reads the same
        // value back.
        Vector2 s = k->rect().Size();
        if (horizontal) {
            if (childControlWidth)
                s.x = (innerW - spacing * (n - 1.0f)) / n;
            if (childControlHeight)
                s.y = innerH;
        } else {
            if (childControlHeight)
                s.y = (innerH - spacing * (n - 1.0f)) / n;
            if (childControlWidth)
                s.x = innerW;
        }
        // Padding and spacing can exceed the group's size, which makes the share negative; such a
        // child gets size zero.
        sizes.push_back({std::max(0.0f, s.x), std::max(0.0f, s.y)});
    }
    float total = spacing * (n - 1.0f);
    for (const Vector2 &s : sizes)
        total += horizontal ? s.x : s.y;
    // The factor is the share of the free space that goes before the children: 0 puts none there,
    // 0.5 half. If the children overflow, the free space is negative and a factor above 0 starts
    // them before the padding edge.
    float h = static_cast<float>(HorizontalPart(childAlignment)) * 0.5f;
    float v = static_cast<float>(VerticalPart(childAlignment)) * 0.5f;
    float cursor = horizontal ? paddingLeft + (innerW - total) * h : paddingTop + (innerH - total) * v;
    for (size_t i = 0; i < kids.size(); ++i) {
        const Vector2 &s = sizes[i];
        if (horizontal) {
            Place(*kids[i], cursor, paddingTop + (innerH - s.y) * v, s.x, s.y);
            cursor += s.x + spacing;
        } else {
            Place(*kids[i], paddingLeft + (innerW - s.x) * h, cursor, s.x, s.y);
            cursor += s.y + spacing;
        }
    }
}

void GridLayoutGroup::ApplyLayout() {
    auto *self = RectTransform::Of(transform());
    if (!self)
        return;
    std::vector<RectTransform *> kids = LayoutChildren(self);
    if (kids.empty())
        return;
    Rect r = self->rect();
    float innerW = r.width - paddingLeft - paddingRight, innerH = r.height - paddingTop - paddingBottom;
    int count = static_cast<int>(kids.size());
    int columns = 1;
    if (constraint == GridConstraint::FixedColumnCount)
        columns = std::max(1, constraintCount);
    else if (constraint == GridConstraint::FixedRowCount)
        columns = std::max(1, (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
    else if (cellSize.x + spacing.x > 0.0f)
        columns = std::max(1, static_cast<int>(std::floor((innerW + spacing.x) / (cellSize.x + spacing.x))));
    // Unused columns are dropped so that alignment works on the width really filled. The count is
    // at least 1 here, which keeps columns above zero for the divisions below.
    columns = std::min(columns, count);
    int rows = (count + columns - 1) / columns;
    float usedW = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    float usedH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    float x0 = paddingLeft + (innerW - usedW) * static_cast<float>(HorizontalPart(childAlignment)) * 0.5f;
    float y0 = paddingTop + (innerH - usedH) * static_cast<float>(VerticalPart(childAlignment)) * 0.5f;
    // Fills row by row from the left. An incomplete last row starts at the same x0 as the others
    // and is not aligned on its own.
    for (int i = 0; i < count; ++i) {
        int col = i % columns, row = i / columns;
        Place(*kids[static_cast<size_t>(i)], x0 + static_cast<float>(col) * (cellSize.x + spacing.x),
              y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

} // namespace engine
