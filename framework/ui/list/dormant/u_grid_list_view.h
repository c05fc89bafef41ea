// UGridListView: a list view of equal items in a grid: rows of numPerRow items stacked downwards
// (vertical), or columns of numPerColumn items stacked to the right (horizontal). The counts come
// from the settings, or from how many items the scroll view's rectangle holds.
#pragma once
#include "framework/ui/list/i_u_list_view.h"
#include "framework/ui/list/list_geometry.h"

namespace Velorn {

class UGridListView : public IUListView {
  public:
    // Items per row and per column; 0 or less: as many as fit.
    int m_MaxRow = 0;
    int m_MaxCol = 0;

    int numPerRow() const { return m_NumPerRow; }
    int numPerColumn() const { return m_NumPerColumn; }
    engine::Vector2 itemSize() const { return m_ItemSize; }

    int GetMaxShowItemNum() override;
    engine::Vector2 GetContentSize() override;
    engine::Vector2 GetItemAnchorPos(int index) override;
    int GetStartIndex() override;
    engine::Vector2 GetItemSize(int index) override { return m_ItemSize; }

  protected:
    void InitGeometry() override;
    bool HasLayoutSize() const override;

  private:
    // Where the rows (vertical) or columns (horizontal) lie along the layout's axis.
    EvenLines Lines() const;
    // Items per line: numPerRow for a vertical grid, numPerColumn for a horizontal one.
    int PerLine() const;

    int m_NumPerRow = 0;
    int m_NumPerColumn = 0;
    engine::Vector2 m_ItemSize;
};

}  // namespace Velorn
