// IUListView: a long list of items of one template inside a scroll view, shown with only as many
// cells as the visible window holds. The owner gives the item count and a renderer; as the view
// scrolls, the indexes that enter the window take free cells (made from the template only when
// none is free) and are rendered, those that leave free theirs, which are hidden. Optionally the
// view snaps to whole items after a drag. The concrete views give the geometry: one row or column
// of equal items, of items of their own sizes, or a grid.
// A component of the scroll view's object, set up by its template; it owns its cell handlers,
// the cells themselves are children of its content.
#pragma once
#include <climits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"
#include "framework/ui/list/cell_handler.h"
#include "framework/ui/scroll/list_layout.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Velorn {

class IUListItemView;

// Fills the cell whose root node is `root` for item `index`.
using CellRenderer = engine::Delegate<void(engine::RectTransform* root, int index)>;
// Told the item index a snap moves to.
using IndexUpdater = engine::Delegate<void(int index)>;

class IUListView : public engine::Component,
                   public engine::IPointerClickHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
  public:
    // Set by the template.
    // The cell template: an object made from a registered template (it is instantiated again for
    // each new cell), usually an inactive child of the panel.
    engine::Ref<engine::GameObject> itemPrefab;
    Layout layout = Layout::Vertical;
    engine::Vector2 padding;
    engine::Vector2 spacing;
    bool needMask = false;
    // The scroll view on the same object when left empty.
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    // Created at initialisation when left empty.
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> viewPort;
    bool m_IsAutoAdjustPosition = false;
    // Owners may set the renderer directly before the first SetDataCount.
    CellRenderer m_CellRenderer;
    IndexUpdater m_IndexUpdater;

    ~IUListView() override;

    void SetCellRenderer(CellRenderer renderer) { m_CellRenderer = std::move(renderer); }
    void SetIndexUpdater(IndexUpdater updater) { m_IndexUpdater = std::move(updater); }
    // Initialises the view on the first call; then frees every cell and renders every item of
    // the window again.
    void SetDataCount(int count);
    // Lays the window out again without rendering the items that stay in it.
    void ForceUpdateList();
    // The root of the cell now showing `index`, or null.
    engine::RectTransform* GetCellRootByIndex(int index) const;
    int GetCurrentShowItemNum();

    engine::Vector2 normalizedPosition() const;
    float cellPrecent() const { return m_CellPrecent; }
    bool autoAdjustPosition() const { return m_IsAutoAdjustPosition; }
    void autoAdjustPosition(bool value) { m_IsAutoAdjustPosition = value; }
    static bool IsIntInRange(int v, int startIndex, int endIndex) { return startIndex <= v && v < endIndex; }

    // Snapping and jumping; they need two or more items (with fewer nothing moves).
    void Move2Target(float precent);
    void MoveToTarget(float precent) { Move2Target(precent); }
    void MoveByIndex(int index) { Move2Target(m_CellPrecent * static_cast<float>(index)); }
    void Move2Next();
    void Move2Pre();
    void Jump2Index(int index);

    bool initialized() const { return m_Initialized; }
    int lstCount() const { return m_LstCount; }
    int lastStartInex() const { return lastStartInex_; }
    engine::Vector2 scrollRectSize() const { return m_ScrollRectSize; }
    engine::Vector2 leftTopCorner() const { return m_LeftTopCorner; }
    const std::vector<CellHandler>& cellHandlers() const { return m_CellHandlerList; }
    engine::ScrollRect* scrollRect() const;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // The geometry of the concrete views, in the content's coordinates: an item position is the
    // offset of the item's centre from the content's centre, x to the right and y upwards.
    virtual int GetDataCount() { return m_LstCount; }
    virtual int GetMaxShowItemNum() = 0;
    virtual engine::Vector2 GetContentSize() = 0;
    virtual engine::Vector2 GetItemAnchorPos(int index) = 0;
    virtual int GetStartIndex() = 0;
    virtual engine::Vector2 GetItemSize(int index) = 0;
    // For owners that manage item objects themselves: the index-th of the view's own objects
    // (activated), or a new one made from the template under `parent`.
    virtual engine::GameObject* GetItemGameObject(engine::RectTransform* parent, int index);
    // Hides the view's own objects from the first one not in use on.
    virtual void HideNonuseableItems();

  protected:
    // Once, from the first SetDataCount; then the view's own geometry (InitGeometry).
    virtual void Init();
    virtual void InitGeometry() {}
    // The first of the view's own objects that HideNonuseableItems hides: one per item.
    virtual int FirstNonuseableItem() { return m_LstCount; }
    virtual void AdjustViewportSize(engine::Vector2 contentSize) {}
    virtual void OnClick(int index) {}
    virtual void OnProgress(float progress) {}
    // False while a size the geometry divides by is zero (an item or step of no extent, a grid
    // without a column): the view then leaves everything as it is rather than place cells at
    // positions that are not numbers.
    virtual bool HasLayoutSize() const { return true; }

    void RefreshListView();
    void OnValueChanged(engine::Vector2 position);
    void OnDestroy() override;
    // The content's size and anchored position as the geometry reads them.
    engine::Vector2 ContentSize() const;
    engine::Vector2 ContentOffset() const;
    // How far the content has scrolled along the layout's axis: down a vertical list, to the right
    // along a horizontal one; 0 with another layout.
    float ScrolledAlongAxis() const;
    // A content `length` long along the layout's axis and as large as the scroll view across it.
    engine::Vector2 ContentSizeAlongAxis(float length) const;

    // The item view of the cell template; null, with an error line, when it has none.
    IUListItemView* TemplateItemView() const;
    // The size it answers for every item (zero without one).
    engine::Vector2 TemplateItemSize() const;

    // The objects of GetItemGameObject.
    std::vector<engine::Ref<engine::GameObject>> lstItems;

    engine::Vector2 m_ScrollRectSize;
    int m_LstCount = 0;
    float m_CellPrecent = 0;

  private:
    // The first free cell, a new one when none is free; -1 without a template.
    int TakeFreeCell();
    engine::GameObject* MakeFromTemplate(engine::RectTransform* parent);

    bool m_Initialized = false;
    int lastStartInex_ = -1;
    engine::Vector2 m_LeftTopCorner;
    std::vector<CellHandler> m_CellHandlerList;
    int m_PreDataIndexMin = INT_MAX;
    int m_PreDataIndexMax = INT_MIN;
    engine::tween::TweenPtr m_AdjustTween;
};

}  // namespace Velorn
