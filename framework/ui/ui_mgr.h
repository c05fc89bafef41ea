// UIMgr: the one owner of every panel on screen. A caller opens a panel by its registered
// identifier; the manager takes a pooled record, loads and binds the template, draws a sort index
// from the UI root and keeps the panel open while a master holds it (the panel itself, or panels
// it depends on). Open hooks run at the next re-sort, in Update or LateUpdate, which also orders
// the canvases and applies the hide masks. The last master gone, a panel is cached (hidden and
// parked for reuse) or destroyed, and its dependents close in turn. The manager also routes the
// back key and owns the view bus on which a panel talks to its pages.
// A component singleton on "[Tools]/UIMgr"; main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/object_array.h"
#include "framework/core/events/event_system.h"
#include "framework/core/collections/int_map.h"
#include "framework/core/events/run.h"
#include "framework/core/singletons/singleton.h"
#include "framework/ui/panel_enums.h"
#include "framework/ui/ui_id.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Velorn {

class AbstractPage;
class AbstractPanel;
class ResLoader;
class UIData;
class UIRoot;

class UIMgr : public TMonoSingleton<UIMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[Tools]/UIMgr";
    // Step between the sorting orders of two canvases inside one panel.
    static constexpr int CANVAS_OFFSET = 10;

    class PanelInfo;
    using PanelCallback = Run<AbstractPanel*>;
    using PageCallback = Run<AbstractPage*>;
    // True selects the panel for DestroyAllPanel.
    using PanelCloseFilter = std::function<bool(int panelID, int uiID)>;
    using PanelInfoPtr = std::shared_ptr<PanelInfo>;

    UIMgr();
    ~UIMgr() override;
    void OnSingletonInit() override;

    // Opening. The open hook and a fresh panel's callback run at the next re-sort; a panel that is
    // already loaded (an open singleton, a cached panel) gets its callback at once.
    template <UIIdentifier T>
    void OpenPanel(T uiID, const engine::ObjectArray& args = {}) {
        OpenPanelAs(UIIDOf(uiID), PanelType::Auto, nullptr, args);
    }
    template <UIIdentifier T>
    void OpenPanel(T uiID, const PanelCallback& callBack, const engine::ObjectArray& args = {}) {
        OpenPanelAs(UIIDOf(uiID), PanelType::Auto, callBack, args);
    }
    template <UIIdentifier T>
    void OpenTopPanel(T uiID, const PanelCallback& callBack = nullptr, const engine::ObjectArray& args = {}) {
        OpenPanelAs(UIIDOf(uiID), PanelType::Top, callBack, args);
    }
    template <UIIdentifier T>
    void OpenBottomPanel(T uiID, const PanelCallback& callBack = nullptr,
                         const engine::ObjectArray& args = {}) {
        OpenPanelAs(UIIDOf(uiID), PanelType::Bottom, callBack, args);
    }
    template <UIIdentifier T>
    void OpenPanel(T uiID, PanelType panelType, const PanelCallback& listener,
                   const engine::ObjectArray& args = {}) {
        OpenPanelAs(UIIDOf(uiID), panelType, listener, args);
    }
    // A dependent of the open panel panelID, at its master's sort index plus the offset (1 here).
    template <UIIdentifier T>
    void OpenDependPanel(int panelID, T uiID, const PanelCallback& callBack,
                         const engine::ObjectArray& args = {}) {
        OpenDependPanelAs(panelID, UIIDOf(uiID), callBack, 1, args);
    }
    template <UIIdentifier T>
    void OpenDependPanel(int panelID, T uiID, const PanelCallback& callBack, int sortIndexOffset,
                         const engine::ObjectArray& args = {}) {
        OpenDependPanelAs(panelID, UIIDOf(uiID), callBack, sortIndexOffset, args);
    }

    // Closing.
    void ClosePanel(AbstractPanel* panel);
    // Every open record of uiID; one that another master still holds stays open under it.
    template <UIIdentifier T>
    void ClosePanelAsUIID(T uiID) {
        ClosePanelAsUIIDAs(UIIDOf(uiID));
    }
    // Withdraws `master` from the open records of uiID.
    template <UIIdentifier T>
    void CloseDependPanel(int master, T uiID) {
        CloseDependPanelAs(master, UIIDOf(uiID));
    }
    // Closes the panel's master (allParent: the root of its master chain).
    void CloseParentPanel(AbstractPanel* panel, bool allParent);
    // Destroys the selected open panels (null filter: all) with the dependents they leave without a
    // master, and every cached panel.
    void DestroyAllPanel(const PanelCloseFilter& filter);
    // The panel's object is being destroyed by someone else: its record goes.
    void OnPanelForceDestroy(AbstractPanel* panel);

    // Finding.
    // The panel of the topmost open record of uiID; null when none is open.
    template <UIIdentifier T>
    AbstractPanel* FindPanel(T uiID) const {
        return FindPanelAs(UIIDOf(uiID));
    }
    // The uiID of the topmost open record, -1 when none is open.
    int FindTopPanel() const;
    int FindTopPanel(std::nullptr_t, bool white) const { return FindTopPanel(); }
    // Top down, the uiID of the first record whose uiID is in the filter (white) or not in it.
    template <UIIdentifier T>
    int FindTopPanel(const std::vector<T>& filter, bool white) const {
        std::vector<int> ids;
        ids.reserve(filter.size());
        for (const T& id : filter)
            ids.push_back(UIIDOf(id));
        return FindTopPanelAs(ids, white);
    }
    // The singleton sub-page uiID of the open panel panelID, or null.
    template <UIIdentifier T>
    AbstractPage* FindPanelPage(int panelID, T uiID) const {
        return FindPanelPageAs(panelID, UIIDOf(uiID));
    }
    // Loads a sub-page under `parent` inside the open panel panelID.
    template <UIIdentifier T>
    void AttachPage(int panelID, T uiID, engine::GameObject* parent, const PageCallback& listener,
                    bool singleton) {
        AttachPageAs(panelID, UIIDOf(uiID), parent, listener, singleton);
    }

    // Visibility and order.
    void SetPanelVisible(AbstractPanel* panel, bool visible);
    template <UIIdentifier T>
    void SetPanelVisible(T uiID, bool visible) {
        SetPanelVisibleAs(UIIDOf(uiID), visible);
    }
    // The next visibility pass re-applies that record's state; an unknown id is ignored.
    void SetPanelStateDirtyByPanelId(int panelId);
    void SetPanelSortingOrderDirty() { m_PanelSortingOrderDirty = true; }
    PanelHideMask topPanelHideMask() const { return m_TopPanelHideMask; }
    void topPanelHideMask(PanelHideMask value);

    // Caching.
    template <UIIdentifier T>
    void ShortCachePanel(T uiID) {
        ShortCachePanelAs(UIIDOf(uiID));
    }
    // With `clean`, cached panels that may no longer be cached are dropped once uiID's total is 0.
    template <UIIdentifier T>
    void UnShortCachePanel(T uiID, bool clean) {
        UnShortCachePanelAs(UIIDOf(uiID), clean);
    }

    UIRoot* uiRoot() const;
    // Kept until the manager is freed (given back to its pool when the manager is destroyed).
    EventSystem* uiEventSystem() const { return m_UIEventSystem.get(); }
    IPanelEventLogger* panelEventLogger() const { return m_PanelEventLogger; }
    void panelEventLogger(IPanelEventLogger* value) { m_PanelEventLogger = value; }
    // Called by a top-level page as it opens and closes; they do nothing.
    void LogPanelOpen(const std::string& panelName, PanelEventLogType eventType) {}
    void LogPanelClose(const std::string& panelName, PanelEventLogType eventType) {}

    // Adds the extra resources the registration's panel class names for an open with `args`.
    static void CollectDynamicResource(const UIData& data, ResLoader& loader,
                                       const engine::ObjectArray& args);
    // Rolls the number shown by `label` up to `count` while `node` bounces.
    void RefreshTextAndImage(engine::GameObject* node, engine::Text* label, int count);

    // The open records (ascending sort index after a re-sort; new ones at the end) and the cache.
    const std::vector<PanelInfoPtr>& activePanelInfoList() const { return m_ActivePanelInfoList; }
    const std::vector<PanelInfoPtr>& cachedPanelList() const { return m_CachedPanelList; }
    // The open record of that panel id, or null.
    PanelInfo* FindPanelInfo(int panelID) const;

  protected:
    void Update() override { CheckReSortPanel(); }
    void LateUpdate() override { CheckReSortPanel(); }
    void OnDestroy() override;

  private:
    friend class PanelInfo;

    void OpenPanelAs(int uiID, PanelType panelType, const PanelCallback& listener,
                     const engine::ObjectArray& args);
    void OpenDependPanelAs(int panelID, int uiID, const PanelCallback& callBack, int sortIndexOffset,
                           const engine::ObjectArray& args);
    void OpenDependPanel(const PanelInfoPtr& master, int uiID, const PanelCallback& callBack,
                         int sortIndexOffset, const engine::ObjectArray& args);
    void FinishOpen(const PanelInfoPtr& info, const PanelCallback& callBack);
    PanelInfoPtr LoadPanelInfo(int uiID);
    void AddPanelInfo(const PanelInfoPtr& info);
    bool RemovePanelInfo(const PanelInfoPtr& info);
    void LoadPanelResAsync(const PanelInfoPtr& info);
    void OnPanelResLoadSuccess(const PanelInfoPtr& info, engine::AssetPtr asset);
    // A load that could not give a panel: the record, and an instance when one was made, go.
    void FailPanelLoad(const PanelInfoPtr& info, engine::GameObject* instance);
    void InitOpenUIParam(engine::GameObject* instance, engine::GameObject* parent);

    void CheckReSortPanel();
    AbstractPanel* SortedPanelAt(size_t index) const;
    void ReSortPanel();
    void ProcessPanelGameObjectActiveState();

    void ClosePanelInfo(const PanelInfoPtr& info);
    bool ShouldCache(const PanelInfo& info) const;
    void CheckNeedClosePanel(int panelID);
    // Closes, bottom up, the records in `panelIDs` (collected top down) that are still open.
    void CloseCollected(const std::vector<int>& panelIDs);
    // Out of the active list, its layer index released, the object destroyed, back to the pool.
    void DestroyPanelInfo(const PanelInfoPtr& info);
    void DestroyCachedPanelInfo(size_t cacheIndex);
    void ReleaseSortIndex(int sortIndex);
    void ClosePanelAsUIIDAs(int uiID);
    void CloseDependPanelAs(int master, int uiID);
    void OnBackKeyDownEvent(int key, const engine::ObjectArray& param);

    AbstractPanel* FindPanelAs(int uiID) const;
    int FindTopPanelAs(const std::vector<int>& filter, bool white) const;
    AbstractPage* FindPanelPageAs(int panelID, int uiID) const;
    void AttachPageAs(int panelID, int uiID, engine::GameObject* parent, const PageCallback& listener,
                      bool singleton);
    void OnPageResLoadSuccess(const PanelInfoPtr& info, int panelID, int uiID, engine::GameObject* parent,
                              engine::AssetPtr asset, const PageCallback& listener, bool singleton);
    AbstractPage* ProcessAttachPage(int panelID, int uiID, engine::GameObject* instance);
    void SetPanelVisibleAs(int uiID, bool visible);
    void ShortCachePanelAs(int uiID);
    void UnShortCachePanelAs(int uiID, bool clean);

    std::shared_ptr<EventSystem> m_UIEventSystem;
    engine::Ref<UIRoot> m_UIRoot;
    int m_NextPanelID = 0;
    std::vector<PanelInfoPtr> m_ActivePanelInfoList;
    IntMap<PanelInfoPtr> m_ActivePanelInfoMap;
    std::vector<PanelInfoPtr> m_CachedPanelList;
    bool m_PanelSortingOrderDirty = false;
    bool m_IsPanelInfoListChange = false;
    PanelHideMask m_TopPanelHideMask = PanelHideMask::None;
    IPanelEventLogger* m_PanelEventLogger = nullptr;
    // The re-sort's buffers: each record's key and panel, valid until a hook runs in the pass.
    std::vector<int> m_SortKeys;
    std::vector<AbstractPanel*> m_SortPanels;
    bool m_SortHookRan = false;
};

}  // namespace Velorn
