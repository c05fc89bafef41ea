/*
 * Runs the scrolling window shared by the list views. SetDataCount initialises on first use,
 * stores the count and refreshes; later scroll events refresh again when the start index changes.
 * RefreshListView sizes the content, asks the concrete view for the window, frees the cells that
 * left it and gives free cells to the indexes that entered. Clicks are matched against the same
 * item positions, while snapping and jumping go through ScrollSnap on the normalised scroll
 * position.
 */
#include "framework/ui/list/i_u_list_view.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_rect.h"
#include "framework/core/log/log.h"
#include "framework/ui/list/i_u_list_item_view.h"
#include "framework/ui/scroll/scroll_snap.h"
#include "framework/ui/ui_tools.h"

namespace Velorn {

namespace {
constexpr engine::Color kMaskColor{0, 0, 0, 5.0f / 255.0f};
}

IUListView::~IUListView() = default;

engine::ScrollRect* IUListView::scrollRect() const {
    return m_ScrollRect.get();
}

void IUListView::Init() {
    if (!m_ScrollRect) m_ScrollRect = GetComponent<engine::ScrollRect>();
    engine::ScrollRect* scroll = m_ScrollRect.get();
    if (!scroll) {
        Log::e("List view {0} has no scroll view", name());
        return;
    }
    // Set only once a scroll view is found, so a failed Init is tried again by the next
    // SetDataCount, and a successful one subscribes to the scroll events just once.
    m_Initialized = true;
    m_CellHandlerList.clear();
    scroll->onValueChanged += engine::Bind(this, &IUListView::OnValueChanged);
    scroll->vertical = layout == Layout::Vertical;
    scroll->horizontal = layout == Layout::Horizontal;

    if (!content) {
        engine::GameObject* made =
            engine::GameObject::CreateWith<engine::RectTransform>("content", gameObject());
        made->layer = UITools::UI_LAYER;
        content = engine::AsRectTransform(made);
    }
    engine::RectTransform* c = content.get();
    // With both anchors on one point, sizeDelta is the content's size itself. With the pivot there
    // too, anchoredPosition is the offset of its top left corner, which ScrolledAlongAxis and
    // OnPointerClick rely on.
    const engine::Vector2 topLeft{0, 1};
    c->pivot(topLeft);
    c->anchorMin(topLeft);
    c->anchorMax(topLeft);
    c->anchoredPosition3D({0, 0, 0});
    c->localScale(engine::Vector3::one());
    scroll->content = c;

    // The layout is brought up to date before the rectangle is read, as it may not have been
    // computed yet. InitGeometry comes last because a grid derives its counts from
    // m_ScrollRectSize.
    engine::Canvas::ForceUpdateCanvases();
    engine::RectTransform* scrollNode = engine::AsRectTransform(scroll->gameObject());
    if (scrollNode) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollNode);
        engine::Rect r = scrollNode->rect();
        m_ScrollRectSize = {r.width, r.height};
    }

    if (needMask) {
        // A graphic for the mask to clip to: nearly transparent, it still takes the drags.
        if (!GetComponent<engine::Graphic>()) gameObject()->AddComponent<engine::Image>()->color = kMaskColor;
        if (!GetComponent<engine::Mask>()) gameObject()->AddComponent<engine::Mask>();
    }
    lstItems.clear();
    InitGeometry();
}

void IUListView::OnDestroy() {
    // The handler is bound to this object, so it must be gone from the scroll view before the
    // object is.
    if (engine::ScrollRect* scroll = m_ScrollRect.get())
        scroll->onValueChanged -= engine::Bind(this, &IUListView::OnValueChanged);
    if (m_AdjustTween) m_AdjustTween->Kill();
}

void IUListView::SetDataCount(int count) {
    if (!m_Initialized) Init();
    if (!m_Initialized) return;
    count = std::max(count, 0);
    m_CellPrecent = ScrollSnap::CellPrecent(count);
    for (CellHandler& cell : m_CellHandlerList)
        cell.dataIndex(-1);
    // A range with its minimum above its maximum holds no index, so the refresh renders the whole
    // window again.
    m_PreDataIndexMin = INT_MAX;
    m_PreDataIndexMax = INT_MIN;
    // No start index equals -1, so the next scroll event refreshes wherever the list stands.
    lastStartInex_ = -1;
    m_LstCount = count;
    RefreshListView();
}

void IUListView::ForceUpdateList() {
    if (!m_Initialized) return;
    int start = GetStartIndex();
    RefreshListView();
    lastStartInex_ = start;
}

engine::Vector2 IUListView::ContentSize() const {
    engine::RectTransform* c = content.get();
    if (!c) return {};
    engine::Rect r = c->rect();
    return {r.width, r.height};
}

engine::Vector2 IUListView::ContentOffset() const {
    engine::RectTransform* c = content.get();
    return c ? c->anchoredPosition() : engine::Vector2{};
}

float IUListView::ScrolledAlongAxis() const {
    switch (layout) {
        case Layout::Vertical:
            return ContentOffset().y;
        case Layout::Horizontal:
            // The content moves left as the list scrolls right: an x of -250 means 250 scrolled.
            return -ContentOffset().x;
    }
    return 0;
}

engine::Vector2 IUListView::ContentSizeAlongAxis(float length) const {
    switch (layout) {
        case Layout::Vertical:
            return {m_ScrollRectSize.x, length};
        case Layout::Horizontal:
            return {length, m_ScrollRectSize.y};
    }
    return {};
}

void IUListView::RefreshListView() {
    engine::RectTransform* c = content.get();
    if (!c || !HasLayoutSize()) return;
    engine::Vector2 size = GetContentSize();
    AdjustViewportSize(size);
    // Must come before the positions are worked out: GetItemAnchorPos measures from the centre of
    // the content as it is sized now.
    c->sizeDelta(size);

    int start = std::max(GetStartIndex(), 0);
    // The window is start up to but not including end, cut at the list's end: 20 items, start 15
    // and room for 8 give 5 shown and end 20.
    int shown = std::min(GetMaxShowItemNum(), m_LstCount - start);
    int end = start + std::max(shown, 0);
    // Leaving cells are freed first so that entering indexes can reuse them: when the window moves
    // from 0-5 to 1-6, the cell of 0 goes to 6.
    for (CellHandler& cell : m_CellHandlerList) {
        if (!IsIntInRange(cell.dataIndex(), start, end)) cell.dataIndex(-1);
    }
    // Indexes of the previous window keep their cells; only those that entered it are rendered.
    // Cells are addressed by position: a renderer may make the list grow.
    for (int i = start; i < end && i < m_LstCount; ++i) {
        if (i >= m_PreDataIndexMin && i <= m_PreDataIndexMax) continue;
        int cellIndex = TakeFreeCell();
        if (cellIndex < 0) break;
        CellHandler& cell = m_CellHandlerList[static_cast<size_t>(cellIndex)];
        cell.dataIndex(i);
        cell.UpdatePosition(GetItemAnchorPos(i));
        // Taken before the call: a renderer that makes the cell vector grow can leave the cell
        // reference dangling, so it is not used afterwards.
        engine::RectTransform* root = cell.root();
        if (m_CellRenderer) m_CellRenderer(root, i);
    }
    m_PreDataIndexMin = start;
    // Stored inclusive. An empty window gives 0 and -1, a range that holds no index.
    m_PreDataIndexMax = end - 1;
    for (size_t i = 0; i < m_CellHandlerList.size(); ++i)
        m_CellHandlerList[i].UpdateActivityState();

    // The lower bound of 1 avoids a division by zero when the window has room for more than the
    // list. With 20 items and room for 8 there are 14 steps, so start 0 reports 1/14 and start 13
    // reports 1.
    float steps = static_cast<float>(std::max(GetDataCount() - GetMaxShowItemNum() + 2, 1));
    OnProgress(engine::Mathf::Clamp01(static_cast<float>(start + 1) / steps));
}

// The cell stays free until the caller gives it an index, so that must happen before the next call
// or the same cell is handed out twice.
int IUListView::TakeFreeCell() {
    for (size_t i = 0; i < m_CellHandlerList.size(); ++i) {
        const CellHandler& cell = m_CellHandlerList[i];
        // A cell whose object someone destroyed is never handed out again.
        if (cell.isFree() && cell.handlerObjcet()) return static_cast<int>(i);
    }
    engine::GameObject* made = MakeFromTemplate(content.get());
    if (!made) return -1;
    m_CellHandlerList.emplace_back(made);
    return static_cast<int>(m_CellHandlerList.size() - 1);
}

engine::GameObject* IUListView::MakeFromTemplate(engine::RectTransform* parent) {
    engine::GameObject* prefab = itemPrefab.get();
    if (!prefab || !parent) return nullptr;
    if (!prefab->HasTemplate()) {
        Log::e("List view {0}: the item template {1} was not made from a template", name(), prefab->name());
        return nullptr;
    }
    return engine::GameObject::Instantiate(prefab, parent->gameObject());
}

void IUListView::OnValueChanged(engine::Vector2 position) {
    if (!m_Initialized) return;
    int start = GetStartIndex();
    // Scrolling within one item changes nothing here; the spare items counted by GetMaxShowItemNum
    // cover that movement.
    if (start >= 0 && start != lastStartInex_) {
        RefreshListView();
        lastStartInex_ = start;
    }
}

engine::RectTransform* IUListView::GetCellRootByIndex(int index) const {
    if (!m_Initialized) return nullptr;
    for (const CellHandler& cell : m_CellHandlerList) {
        // Free cells hold -1, so without the isFree test a lookup of -1 would return one of them.
        if (cell.dataIndex() == index && !cell.isFree()) return cell.root();
    }
    return nullptr;
}

int IUListView::GetCurrentShowItemNum() {
    return std::min(GetMaxShowItemNum(), m_LstCount - GetStartIndex());
}

engine::Vector2 IUListView::normalizedPosition() const {
    engine::ScrollRect* scroll = m_ScrollRect.get();
    return scroll ? scroll->normalizedPosition() : engine::Vector2{};
}

void IUListView::Move2Target(float precent) {
    std::optional<ScrollSnap::Snap> snap =
        ScrollSnap::Move2Target(m_ScrollRect.get(), layout, m_LstCount, precent);
    if (!snap) return;
    // Kept so that OnBeginDrag and OnDestroy can stop it.
    m_AdjustTween = snap->tween;
    // Told at once, not when the tween ends.
    if (m_IndexUpdater) m_IndexUpdater(snap->index);
}

void IUListView::Move2Next() {
    // One item's step is added to the present scroll position, not to a remembered index.
    Move2Target(ScrollSnap::AxisPosition(m_ScrollRect.get(), layout) + m_CellPrecent);
}

void IUListView::Move2Pre() {
    Move2Target(ScrollSnap::AxisPosition(m_ScrollRect.get(), layout) - m_CellPrecent);
}

void IUListView::Jump2Index(int index) {
    if (m_LstCount < 2) return;
    // Moves at once, without a tween and without telling m_IndexUpdater.
    ScrollSnap::SetAxisPosition(m_ScrollRect.get(), layout, m_CellPrecent * static_cast<float>(index));
}

void IUListView::OnPointerClick(engine::PointerEventData& eventData) {
    engine::ScrollRect* scroll = m_ScrollRect.get();
    engine::RectTransform* scrollNode = scroll ? engine::AsRectTransform(scroll->gameObject()) : nullptr;
    if (!m_Initialized || !scrollNode || !HasLayoutSize()) return;
    engine::Canvas* canvas = engine::Canvas::Of(gameObject());
    engine::UICamera* camera = canvas ? canvas->eventCamera() : nullptr;
    // The corner is taken anew on every click: the view may have moved since the last one.
    m_LeftTopCorner =
        engine::RectTransformUtility::WorldToScreenPoint(camera, scrollNode->GetWorldCorners()[1]);
    // Screen pixels to canvas units, in which the content and the items are measured.
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Also refuses a scale that is not a number, before it is divided by.
    if (!(scale > 0)) return;
    engine::Vector2 fromCorner = (eventData.position - m_LeftTopCorner) / scale;
    engine::Vector2 offset = ContentOffset();
    engine::Vector2 size = ContentSize();
    // From the view's corner to the content's centre, the origin of the item positions. A click 60
    // right of and 40 below the corner, on an unscrolled content of 320 by 210, gives x = 60 - 160
    // = -100 and y = -40 + 105 = 65.
    float x = fromCorner.x - offset.x - size.x / 2;
    float y = fromCorner.y - offset.y + size.y / 2;
    int start = std::max(GetStartIndex(), 0);
    for (int i = 0; i < GetCurrentShowItemNum(); ++i) {
        int index = start + i;
        engine::Vector2 pos = GetItemAnchorPos(index);
        engine::Vector2 item = GetItemSize(index);
        // The first item containing the point wins; a click in a gap matches none and calls
        // nothing.
        if (std::fabs(x - pos.x) <= item.x / 2 && std::fabs(y - pos.y) <= item.y / 2) {
            OnClick(index);
            return;
        }
    }
}

void IUListView::OnBeginDrag(engine::PointerEventData& eventData) {
    // A new drag takes over from a snap still running.
    if (m_AdjustTween) m_AdjustTween->Kill();
    m_AdjustTween = nullptr;
}

void IUListView::OnDrag(engine::PointerEventData& eventData) {
    if (!m_IsAutoAdjustPosition) return;
    engine::ScrollRect* scroll = m_ScrollRect.get();
    float position = ScrollSnap::AxisPosition(scroll, layout);
    // Just a snapping view is held within 0 to 1 while dragged.
    if (position < 0) ScrollSnap::SetAxisPosition(scroll, layout, 0);
    if (position > 1) ScrollSnap::SetAxisPosition(scroll, layout, 1);
}

void IUListView::OnEndDrag(engine::PointerEventData& eventData) {
    if (!m_IsAutoAdjustPosition) return;
    Move2Target(ScrollSnap::AxisPosition(m_ScrollRect.get(), layout));
}

IUListItemView* IUListView::TemplateItemView() const {
    engine::GameObject* prefab = itemPrefab.get();
    IUListItemView* itemView = prefab ? prefab->GetComponent<IUListItemView>() : nullptr;
    if (!itemView) Log::e("List view {0}: the item template has no item view", name());
    return itemView;
}

engine::Vector2 IUListView::TemplateItemSize() const {
    IUListItemView* itemView = TemplateItemView();
    // The index -1 stands for no particular item, so an item view that answers per index must
    // accept it here.
    return itemView ? itemView->GetItemSize(-1) : engine::Vector2{};
}

engine::GameObject* IUListView::GetItemGameObject(engine::RectTransform* parent, int index) {
    if (index < 0) return nullptr;
    if (static_cast<size_t>(index) < lstItems.size()) {
        engine::GameObject* item = lstItems[static_cast<size_t>(index)].get();
        if (item && !item->activeSelf()) item->SetActive(true);
        return item;
    }
    // A new object is appended at the end whatever the index, so indexes have to be asked for in
    // order from 0 for each to match its place.
    engine::GameObject* made = MakeFromTemplate(parent);
    if (made) lstItems.emplace_back(made);
    return made;
}

void IUListView::HideNonuseableItems() {
    // Hidden objects stay in the list, and GetItemGameObject activates them again. The lower bound
    // matters because a negative number cast to size_t would become huge and hide nothing.
    for (size_t i = static_cast<size_t>(std::max(FirstNonuseableItem(), 0)); i < lstItems.size(); ++i) {
        if (engine::GameObject* item = lstItems[i].get()) item->SetActive(false);
    }
}

}  // namespace Velorn
