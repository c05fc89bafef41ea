// AbstractPanel: a top-level page the panel manager opens, sorts, hides and closes. It carries
// the template's hide mask and visibility switch, numbers its canvases when the manager re-sorts,
// and turns the manager's open and close calls into view events for its pages. A panel that is
// itself attached as a sub-page behaves as a page: the panel-wide actions are ignored.
#pragma once
#include "engine/core/object_array.h"
#include "framework/ui/abstract_page.h"

namespace Velorn {

class UIMgr;

class AbstractPanel : public AbstractPage {
  public:
    // -1: the manager's index is used; a positive value pins the panel at that index.
    virtual int sortIndex() const { return -1; }
    PanelHideMask hideMask() const { return m_HideMask; }
    // A different value on a top-level panel requests a re-sort.
    void hideMask(PanelHideMask value);
    bool customVisibleFlag() const { return m_CustomVisibleFlag; }
    // A different value on a top-level panel is stored in its record and requests a re-sort.
    void customVisibleFlag(bool value);

    void SetSortingOrderDirty() { m_IsOrderDirty = true; }
    bool isOrderDirty() const { return m_IsOrderDirty; }
    // The sorting order of the first canvas, and the first order free for the next panel.
    int sortingOrder() const { return m_SortingOrder; }
    int maxSortingOrder() const { return m_MaxSortingOrder; }
    void maxSortingOrder(int value) { m_MaxSortingOrder = value; }
    int lastOpenFrame() const { return m_LastOpenFrame; }
    bool hasStart() const { return m_HasStart; }
    // When the order is dirty or the base differs: the node moves to `siblingIndex` and the canvases
    // take sortingOrder, +10, +20 ...
    void SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder);
    bool NeedsNumbering(int sortingOrder) const { return m_IsOrderDirty || sortingOrder != m_SortingOrder; }

    // Called by the manager's open step: pages open first, then OnPanelOpen(args), then the
    // parameter update.
    void OnPanelOpen(bool firstOpen, const engine::ObjectArray& args);
    // Called by the manager on a close: every open page closes.
    void OnPanelClose(bool destroy);
    // A transition that opened this panel has uncovered it.
    virtual void OnTransitionFinish(bool mode) {}

  protected:
    virtual void OnBecomeHide() {}
    virtual void OnBecomeVisible() {}
    virtual BackKeyCodeResult OnBackKeyDown() { return BackKeyCodeResult::NONE; }
    virtual void OnPanelOpen(const engine::ObjectArray& args) {}

    // A subclass that handles view events calls this too, or the panel-wide actions stop working.
    void OnViewEvent(ViewEvent e, const engine::ObjectArray& args) override;
    void BeforDestroy() override;
    // The first-frame hook: the canvases are numbered once all the panel's components exist.
    void Start() override;

  private:
    friend class UIMgr;
    void UpdateCanvasSortingOrder();

    PanelHideMask m_HideMask = PanelHideMask::None;
    bool m_CustomVisibleFlag = true;
    int m_SortingOrder = -1;
    bool m_HasStart = false;
    int m_MaxSortingOrder = -1;
    bool m_IsOrderDirty = false;
    int m_LastOpenFrame = -1;
};

}  // namespace Velorn
