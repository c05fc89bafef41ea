// UIMgr::PanelInfo: the manager's record of one open or cached panel: its panel, ids, masters
// (one open entry per master, the highest-sorted one selected to drive the panel), sort index,
// load and visibility state, loader, waiting open callbacks and singleton sub-pages. Records and
// their open entries come from pools (10 and 20 spares) and are reset when given back.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "framework/core/pools/object_pool.h"
#include "framework/ui/abstract_panel.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

class UIMgr::PanelInfo : public PooledRecord<PanelInfo> {
  public:
    enum class ePanelState : uint8_t {
        UnInit = 0,
        Loading = 1,
        Ready = 2,
        UnVisible = 3,
        OnlyVisible = 4,
        Interactive = 5
    };

    // One master's hold on the panel: its arguments and its offset to the master's sort index.
    class OpenParam : public PooledRecord<OpenParam> {
      public:
        int MasterID = -1;
        engine::ObjectArray Args;
        int SortIndexOffset = 0;

        OpenParam& Set(int masterID, int sortIndexOffset, const engine::ObjectArray& args);
        void OnCacheReset() override;
        static std::shared_ptr<OpenParam> Allocate() { return AllocateRecord(); }
    };

    // A singleton sub-page of the panel and the listeners waiting for it.
    class PageWrap {
      public:
        int m_UIID = -1;

        AbstractPage* page() const { return m_Page.get(); }
        // Stores the page and calls the queued listeners once with it.
        void page(AbstractPage* value);
        // Called at once when the page is there, else queued; null is ignored.
        void AddListener(const PageCallback& listener);

      private:
        engine::Ref<AbstractPage> m_Page;
        bool m_HasPage = false;
        std::vector<PageCallback> m_Listeners;
    };

    engine::Ref<AbstractPanel> m_Panel;
    int m_PanelID = -1;
    int m_UIID = -1;
    int m_NextMaster = -1;
    int m_CurrentMaster = -1;
    std::vector<std::shared_ptr<OpenParam>> m_OpenInfoList;
    int m_SortIndex = -1;
    engine::Vector3 m_DefaultPos;
    ePanelState m_PanelState = ePanelState::UnInit;
    bool m_CustomVisibleFlag = true;
    bool m_IsStateDirty = false;
    std::shared_ptr<ResLoader> m_ResLoader;
    std::vector<PanelCallback> m_OpenListeners;
    std::vector<std::shared_ptr<PageWrap>> m_PageWrapList;

    static PanelInfoPtr Allocate(UIMgr* owner);

    AbstractPanel* panel() const { return m_Panel.get(); }
    // The panel's own index when it pins one (above 0), else the record's.
    int effectiveSortIndex() const { return SortIndexWith(panel()); }
    // The same with the record's panel already at hand (null: none).
    int SortIndexWith(const AbstractPanel* p) const;
    // The arguments of the selected master's entry (empty when there is none).
    engine::ObjectArray SelectedArgs() const;
    PageWrap* FindPageWrap(int uiID) const;

    void AddMaster(int master, int sortIndexOffset, const engine::ObjectArray& args);
    void RemoveMaster(int panelID);
    // Chooses the live master with the highest sort index (the last added among equals) and places
    // the record there; makes the panel's open pending again.
    void SelectNextMaster();
    // The open step of a re-sort: runs the panel's open hook and callbacks when its selected
    // master changed since the last one applied.
    void OpenPanel();
    void AddOpenCallback(const PanelCallback& callback);
    // Shows (interactive or not) or hides and parks the panel; see the visibility pass.
    void SetActive(bool visible, bool interactive);
    // Whether SetActive would change anything for the record's panel `p` (the visibility pass
    // skips the rest cheaply).
    bool NeedsSetActive(const AbstractPanel& p, bool visible, bool interactive) const;
    // Whether the open step has a master change to apply.
    bool NeedsOpenStep() const { return m_NextMaster != m_CurrentMaster; }
    // The mask this record imposes on the records below it.
    PanelHideMask hideMask() const;
    PanelHideMask HideMaskWith(const AbstractPanel* p) const {
        return p && m_CustomVisibleFlag ? p->hideMask() : PanelHideMask::None;
    }

    void OnCacheReset() override;

  private:
    friend class UIMgr;
    static ePanelState StateFor(const AbstractPanel& p, bool visible, bool interactive);
    // The last entry of that master, or end().
    std::vector<std::shared_ptr<OpenParam>>::iterator FindEntry(int master);
    void RemoveEntry(int master);

    UIMgr* m_Owner = nullptr;
};

}  // namespace Velorn
