// Layout groups place the active children of their object (those not marked to ignore layout)
// inside its rectangle minus the padding: in a row (HorizontalLayoutGroup), a column
// (VerticalLayoutGroup) or a grid of equal cells (GridLayoutGroup). A group that controls its
// children's size on an axis gives them their preferred size there (or the whole room across the
// row with force-expand); otherwise it keeps their sizes. ContentSizeFitter sizes its own object
// to what its layout components prefer. Components of the laid-out object.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const;
    int layoutPass() const override { return 1; }
    // The children that take part, in sibling order (valid until the next call).
    const std::vector<RectTransform*>& rectChildren() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // Places a child on one axis: `pos` from the left (x) or the top (y) of the parent's rectangle.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

  private:
    // Kept between frames so that a layout pass allocates nothing.
    mutable std::vector<RectTransform*> children_;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void SetLayout() override;
    float preferredWidth() const override { return Preferred(0); }
    float preferredHeight() const override { return Preferred(1); }

  protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

  private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    float ChildSize(const RectTransform* child, int axis) const;
    float Preferred(int axis) const;
    void LayoutAxis(const std::vector<RectTransform*>& children, int axis);
    int mainAxis_;
    std::vector<float> sizes_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    float preferredWidth() const override;
    float preferredHeight() const override;

  private:
    void Grid(int count, int& columns, int& rows) const;
};

class ContentSizeFitter : public Component, public ILayoutController {
  public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout() override;
    int layoutPass() const override { return 0; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
