/*
 * Places the children of rows, columns and grids, and fits a rectangle to its own content. Groups
 * and fitters register with LayoutRebuilder while enabled, and SetLayout does the placing. A group
 * gathers its children afresh, works out sizes and positions from its own rectangle less the
 * padding, and sets each child as a distance from the left or top edge plus a size. The same child
 * list feeds the preferred sizes.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return AsRectTransform(transform());
}

// Refills one buffer and returns a reference to it, so a second call on the same group overwrites
// what the first one returned. The order is that of the siblings, which decides the order of
// placing.
const std::vector<RectTransform*>& LayoutGroup::rectChildren() const {
    children_.clear();
    GameObject* go = gameObject();
    for (size_t i = 0; i < go->childCount(); ++i) {
        RectTransform* rt = AsRectTransform(go->GetChild(i));
        if (rt && LayoutUtility::TakesPart(rt)) children_.push_back(rt);
    }
    return children_;
}

void LayoutGroup::OnEnable() {
    // Must stay paired with the Unregister in OnDisable, since the rebuilder is handed this
    // object's own pointer.
    LayoutRebuilder::Register(this, this);
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

// The position counts from the left edge or down from the top edge, so a larger vertical position
// lies lower.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         pos, size);
}

// ---------------------------------------------------------------- rows and columns

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform* child, int axis) const {
    // A group that controls the axis goes by what the child asks for; otherwise the child keeps
    // the size it has.
    if (Controls(axis)) return LayoutUtility::GetPreferredSize(child, axis);
    Rect r = child->rect();
    return axis == 0 ? r.width : r.height;
}

// Sizes add up along the main axis, and the largest counts across it. A row of children 100, 50
// and 70 wide with spacing 10 and padding 5 on both sides prefers 220 + 20 + 10 = 250; if they are
// 20, 40 and 30 high, its height is 40 plus the padding.
float HorizontalOrVerticalLayoutGroup::Preferred(int axis) const {
    const std::vector<RectTransform*>& children = rectChildren();
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float total = 0;
    for (RectTransform* c : children) {
        float s = ChildSize(c, axis);
        total = axis == mainAxis_ ? total + s : std::max(total, s);
    }
    if (axis == mainAxis_ && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return pad + total;
}

void HorizontalOrVerticalLayoutGroup::LayoutAxis(const std::vector<RectTransform*>& children, int axis) {
    RectTransform* self = rectTransform();
    Rect r = self->rect();
    float size = axis == 0 ? r.width : r.height;
    float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float align = axis == 0 ? AnchorFractionX(childAlignment) : AnchorFractionY(childAlignment);
    if (axis != mainAxis_) {
        for (RectTransform* c : children) {
            // Across the main axis each child is aligned by itself: 40 in an inner size of 100 at
            // fraction 0.5 moves by 30. A child that fills the inner size leaves nothing to align,
            // and one larger than it gets a negative offset unless the fraction is 0.
            float s = Controls(axis) && Expands(axis) ? inner : ChildSize(c, axis);
            SetChildAlongAxis(c, axis, start + (inner - s) * align, s);
        }
        return;
    }
    std::vector<float>& sizes = sizes_;
    sizes.clear();
    float total = 0;
    float flexible = 0;
    for (RectTransform* c : children) {
        sizes.push_back(ChildSize(c, axis));
        total += sizes.back();
        flexible += std::max(LayoutUtility::GetFlexibleSize(c, axis), 0.0f);
    }
    if (children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    float extra = inner - total;
    // Room left over goes to the children when the group sizes them (evenly with force-expand,
    // else by their flexible sizes); otherwise the row as a whole moves by the alignment.
    if (extra > 0 && Controls(axis) && (Expands(axis) || flexible > 0)) {
        for (size_t i = 0; i < children.size(); ++i) {
            // With inner 300, sizes 100 and 50 and spacing 10, 140 is left over. Force-expand adds
            // 70 to each, giving 170 and 120; flexible sizes 1 and 3 add 35 and 105, giving 135
            // and 155.
            float share = Expands(axis)
                              ? 1.0f / static_cast<float>(children.size())
                              : std::max(LayoutUtility::GetFlexibleSize(children[i], axis), 0.0f) / flexible;
            sizes[i] += extra * share;
        }
        // The children have taken all the room, so alignment must not move the row as well.
        extra = 0;
    }
    // A row too long for the group starts at its padding and runs over the far end, whatever the
    // alignment.
    float pos = start + std::max(extra, 0.0f) * align;
    for (size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(children[i], axis, pos, sizes[i]);
        pos += sizes[i] + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const std::vector<RectTransform*>& children = rectChildren();
    if (children.empty() || !rectTransform()) return;
    // Widths are set before heights are asked for, which matters to a child whose height follows
    // from its width.
    LayoutAxis(children, 0);
    LayoutAxis(children, 1);
}

// ---------------------------------------------------------------- grid

void GridLayoutGroup::Grid(int count, int& columns, int& rows) const {
    // An empty grid still counts as one cell, so the callers' "columns - 1" and "rows - 1" do not
    // go negative.
    columns = 1;
    rows = 1;
    if (count <= 0) return;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = std::max(constraintCount, 1);
            // Rounds up so that a part-filled last row counts: 7 children in 3 columns give 9 / 3
            // = 3 rows.
            rows = (count + columns - 1) / columns;
            return;
        case Constraint::FixedRowCount:
            rows = std::max(constraintCount, 1);
            columns = (count + rows - 1) / rows;
            return;
        case Constraint::Flexible: {
            Rect r = rectTransform()->rect();
            float inner = r.width - static_cast<float>(padding.horizontal());
            // n columns need only n - 1 gaps, so one more spacing is added before dividing: inner
            // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps an
            // exact fit from rounding down to one column fewer.
            columns = std::max(
                1, static_cast<int>(std::floor((inner + spacing.x + 1e-3f) / (cellSize.x + spacing.x))));
            // Columns without children would widen the block that the alignment moves.
            columns = std::min(columns, count);
            rows = (count + columns - 1) / columns;
            return;
        }
    }
}

float GridLayoutGroup::preferredWidth() const {
    int n = static_cast<int>(rectChildren().size());
    int columns = 1;
    if (constraint == Constraint::FixedColumnCount)
        columns = std::max(constraintCount, 1);
    else if (constraint == Constraint::FixedRowCount)
        columns = n > 0 ? (n + std::max(constraintCount, 1) - 1) / std::max(constraintCount, 1) : 1;
    else
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    return static_cast<float>(padding.horizontal()) + cellSize.x * static_cast<float>(columns) +
           spacing.x * static_cast<float>(columns - 1);
}

// For a flexible grid the rows depend on the rectangle's present width, so the answer changes once
// the width is set anew.
float GridLayoutGroup::preferredHeight() const {
    int n = static_cast<int>(rectChildren().size());
    int columns = 1, rows = 1;
    Grid(n, columns, rows);
    return static_cast<float>(padding.vertical()) + cellSize.y * static_cast<float>(rows) +
           spacing.y * static_cast<float>(rows - 1);
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*>& children = rectChildren();
    if (children.empty() || !rectTransform()) return;
    int n = static_cast<int>(children.size());
    int columns = 1, rows = 1;
    Grid(n, columns, rows);
    Rect r = rectTransform()->rect();
    float usedW = cellSize.x * static_cast<float>(columns) + spacing.x * static_cast<float>(columns - 1);
    float usedH = cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1);
    float innerW = r.width - static_cast<float>(padding.horizontal());
    float innerH = r.height - static_cast<float>(padding.vertical());
    // The block of cells is aligned as a whole. Unlike in a row, a shortage is not clamped: inner
    // 200 with 320 used at fraction 0.5 shifts the block by -60, over both edges.
    float x0 = static_cast<float>(padding.left) + (innerW - usedW) * AnchorFractionX(childAlignment);
    float y0 = static_cast<float>(padding.top) + (innerH - usedH) * AnchorFractionY(childAlignment);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // In a 3 by 3 grid, child 5 lands in column 2, row 1 when rows fill first, and in column
        // 1, row 2 when columns do.
        int col = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        // Mirroring the finished indices keeps the filling order and moves the gaps of a
        // part-filled row to the left.
        if (fromRight) col = columns - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        // Every child takes the cell size, whatever it prefers.
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0,
                          x0 + (cellSize.x + spacing.x) * static_cast<float>(col), cellSize.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1,
                          y0 + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

// ---------------------------------------------------------------- size fitter

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Register(this, this);
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

void ContentSizeFitter::SetLayout() {
    RectTransform* rt = AsRectTransform(transform());
    if (!rt) return;
    FitMode fits[2] = {horizontalFit, verticalFit};
    // Width first: a text's preferred height depends on the width it wraps at.
    for (int axis = 0; axis < 2; ++axis) {
        // An unconstrained axis keeps its present size.
        if (fits[axis] == FitMode::Unconstrained) continue;
        // When no component answers, a minimum fit sets the axis to 0, while a preferred fit falls
        // back to the rectangle's present size.
        float size = fits[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                    : LayoutUtility::GetPreferredSize(rt, axis);
        rt->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

}  // namespace engine
