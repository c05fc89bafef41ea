// USimpleListView: a list view of one row or column of equal items, as large as the item
// template's rectangle. A short list with the Mid alignment is centred by sizing its viewport.
#pragma once
#include "framework/ui/list/i_u_list_view.h"
#include "framework/ui/list/list_geometry.h"

namespace Velorn {

class USimpleListView : public IUListView {
  public:
    Alignment alignment = Alignment::Left;

    engine::Vector2 itemSize() const { return m_ItemSize; }

    int GetMaxShowItemNum() override;
    engine::Vector2 GetContentSize() override;
    engine::Vector2 GetItemAnchorPos(int index) override;
    int GetStartIndex() override;
    engine::Vector2 GetItemSize(int index) override { return m_ItemSize; }

  protected:
    void InitGeometry() override { m_ItemSize = TemplateItemSize(); }
    int FirstNonuseableItem() override { return GetCurrentShowItemNum(); }
    void AdjustViewportSize(engine::Vector2 contentSize) override;
    bool HasLayoutSize() const override;

  private:
    // Where the items lie along the layout's axis.
    EvenLines Lines() const;

    engine::Vector2 m_ItemSize;
};

}  // namespace Velorn
