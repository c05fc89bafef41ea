// USimpleDiffSizeListView: a list view of one row or column whose items may differ in size: the
// template's item view answers each item's size. The sizes are measured whenever the content is
// sized (every refresh), and the window is found from them.
#pragma once
#include <vector>

#include "framework/ui/list/i_u_list_view.h"

namespace Velorn {

class USimpleDiffSizeListView : public IUListView {
  public:
    Alignment alignment = Alignment::Left;

    IUListItemView* itemView() const { return m_ItemView.get(); }

    int GetMaxShowItemNum() override;
    engine::Vector2 GetContentSize() override;
    engine::Vector2 GetItemAnchorPos(int index) override;
    int GetStartIndex() override;
    engine::Vector2 GetItemSize(int index) override;

  protected:
    void InitGeometry() override { m_ItemView = TemplateItemView(); }
    bool HasLayoutSize() const override { return m_ItemView.get() != nullptr; }

  private:
    // The item's extent along the layout's axis, and the gap after each item.
    float Along(engine::Vector2 size) const;
    float Gap() const;
    void MeasureItems();
    void MeasureWhenStale();

    engine::Ref<IUListItemView> m_ItemView;
    std::vector<engine::Vector2> m_Sizes;
    // Per item: its far edge along the axis, the sum over k <= i of (gap + size_k). Each item has
    // the gap before it, so it covers m_Ends[i] - size_i to m_Ends[i]; the positions, the content's
    // length and the start index all read these.
    std::vector<float> m_Ends;
    bool m_EndsSorted = true;
};

}  // namespace Velorn
