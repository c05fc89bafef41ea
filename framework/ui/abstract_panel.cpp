/*
 * Carries the panel's side of its dealings with UIMgr. Property changes, view actions and Start
 * are passed to the manager, and its numbering pass comes back through
 * SetSiblingIndexAndSortingOrder. The dirty flag links the two: Start raises it and the numbering
 * clears it. Members that call the manager test parentPage() first, so a panel with a parent page
 * does not involve it.
 */
#include "framework/ui/abstract_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "framework/core/log/e_runner.h"
#include "framework/ui/sorting_order_observer.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

void AbstractPanel::hideMask(PanelHideMask value) {
    if (value == m_HideMask) return;
    m_HideMask = value;
    if (parentPage()) return;
    if (UIMgr* mgr = UIMgr::Existing()) mgr->SetPanelSortingOrderDirty();
}

// For a top-level panel the manager takes the new value and the field is not written here. The
// direct store serves sub-pages and the case where no manager exists.
void AbstractPanel::customVisibleFlag(bool value) {
    if (value == m_CustomVisibleFlag) return;
    if (!parentPage()) {
        if (UIMgr* mgr = UIMgr::Existing()) {
            mgr->SetPanelVisible(this, value);
            return;
        }
    }
    m_CustomVisibleFlag = value;
}

void AbstractPanel::SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder) {
    if (!NeedsNumbering(sortingOrder)) return;
    m_SortingOrder = sortingOrder;
    gameObject()->SetSiblingIndex(siblingIndex);
    UpdateCanvasSortingOrder();
}

void AbstractPanel::UpdateCanvasSortingOrder() {
    int order = m_SortingOrder;
    // Inactive canvases are numbered too, so one shown later already has its order. With a base of
    // 100 and an offset of 10, three canvases get 100, 110 and 120, and the maximum becomes 130.
    for (engine::Canvas* canvas : GetComponentsInChildren<engine::Canvas>(true)) {
        canvas->overrideSorting = true;
        canvas->pixelPerfect = false;
        canvas->sortingOrder(order);
        order += UIMgr::CANVAS_OFFSET;
    }
    m_MaxSortingOrder = order;
    // Handlers run after the canvases and the maximum are set, so they read the new numbers.
    SendViewEvent(ViewEvent::OnSortingLayerUpdate, {});
    for (SortingOrderObserver* observer : GetComponentsInChildren<SortingOrderObserver>(false)) {
        if (observer->enabled()) observer->OnSortingOrderUpdate();
    }
    m_IsOrderDirty = false;
}

void AbstractPanel::OnPanelOpen(bool firstOpen, const engine::ObjectArray& args) {
    m_LastOpenFrame = engine::Time::frameCount();
    SendViewEvent(ViewEvent::OnPanelOpen, {});
    ERunner::Run([this, &args] { OnPanelOpen(args); });
    SendViewEvent(ViewEvent::OnParamUpdate, {});
}

void AbstractPanel::OnPanelClose(bool destroy) {
    SendViewEvent(ViewEvent::OnPanelClose, {});
}

void AbstractPanel::OnViewEvent(ViewEvent e, const engine::ObjectArray& args) {
    if (parentPage()) return;
    switch (e) {
        case ViewEvent::Action_ShowPanel:
            customVisibleFlag(true);
            break;
        case ViewEvent::Action_HidePanel:
            customVisibleFlag(false);
            break;
        case ViewEvent::Action_ClosePanel:
            if (UIMgr* mgr = UIMgr::TryS()) mgr->ClosePanel(this);
            break;
        default:
            break;
    }
}

void AbstractPanel::BeforDestroy() {
    if (parentPage()) return;
    if (UIMgr* mgr = UIMgr::Existing()) mgr->OnPanelForceDestroy(this);
}

void AbstractPanel::Start() {
    if (parentPage()) return;
    m_HasStart = true;
    // Without the flag, NeedsNumbering would turn away a pass that brings an unchanged order.
    m_IsOrderDirty = true;
    if (UIMgr* mgr = UIMgr::TryS()) mgr->SetPanelSortingOrderDirty();
}

}  // namespace Velorn
