// The panel manager's start-up, opening, loading and binding, lookups and switches. Sorting and
// visibility are in ui_mgr_sorting.cpp, closing and the back key in ui_mgr_closing.cpp, sub-pages
// in ui_mgr_pages.cpp.
#include "framework/ui/ui_mgr.h"

#include <algorithm>

#include "engine/assets/asset.h"
#include "engine/core/game_object.h"
#include "framework/core/log/e_runner.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/log/log.h"
#include "framework/resources/files/project_path_config.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/resources/loading/res_mgr.h"
#include "framework/ui/panel_info.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_helper.h"
#include "framework/ui/ui_root.h"

namespace Velorn {

UIMgr::UIMgr() : m_UIEventSystem(EventSystem::Allocate()) {}

UIMgr::~UIMgr() = default;

// Prefers a UIRoot already in the scene and loads the configured prefab when there is none. If
// that yields no root either, the manager still starts, but LoadPanelInfo then refuses to open
// panels.
void UIMgr::OnSingletonInit() {
    if (!m_UIRoot) {
        UIRoot* root = engine::GameObject::FindObjectOfType<UIRoot>();
        if (!root) {
            std::shared_ptr<ResLoader> loader = ResLoader::Allocate("UIMgr");
            std::string path = ProjectPathConfig::uiRootPath();
            loader->Add2Load(path);
            loader->LoadSync();
            if (auto prefab = ResMgr::S()->GetAsset<engine::PrefabAsset>(path)) {
                engine::GameObject* made = prefab->Instantiate();
                root = made->GetComponent<UIRoot>();
                // The root lives as long as the manager, which is kept across scene loads.
                engine::Object::DontDestroyOnLoad(made);
            }
            // Given back once the instance exists; GetAsset above needs the load to be finished.
            loader->Recycle2Cache();
        }
        m_UIRoot = root;
        if (!root) Log::e("Error:UIRoot Is Null.");
    }
    ObjectPool<PanelInfo>::S()->maxCacheCount(10);
    ObjectPool<PanelInfo::OpenParam>::S()->maxCacheCount(20);
    Keep(Listen(EngineEventID::BackKeyDown, engine::Bind(this, &UIMgr::OnBackKeyDownEvent)));
}

void UIMgr::OnDestroy() {
    // The panels go with the scene; their records and loaders go back to their pools.
    std::vector<PanelInfoPtr> records = std::move(m_ActivePanelInfoList);
    // Active and cached records are gathered in one local list, and the manager's own containers
    // are emptied before the first record is recycled, so a lookup made meanwhile finds none of
    // them.
    records.insert(records.end(), m_CachedPanelList.begin(), m_CachedPanelList.end());
    m_ActivePanelInfoList.clear();
    m_CachedPanelList.clear();
    m_ActivePanelInfoMap.Clear();
    for (const PanelInfoPtr& info : records)
        info->Recycle2Cache();
    // Given back here, not in the destructor: at the end of the process the pools may be gone.
    m_UIEventSystem->Recycle2Cache();
}

UIRoot* UIMgr::uiRoot() const {
    return m_UIRoot.get();
}

UIMgr::PanelInfo* UIMgr::FindPanelInfo(int panelID) const {
    const PanelInfoPtr* found = m_ActivePanelInfoMap.Find(panelID);
    return found ? found->get() : nullptr;
}

// ------------------------------------------------------------------------------------ opening

void UIMgr::OpenPanelAs(int uiID, PanelType panelType, const PanelCallback& listener,
                        const engine::ObjectArray& args) {
    PanelInfoPtr info = LoadPanelInfo(uiID);
    if (!info) return;
    // An index is drawn on each open, also when LoadPanelInfo returned a singleton that is already
    // active.
    info->m_SortIndex = m_UIRoot->RequireNextPanelSortingOrder(panelType);
    // A panel opened on its own is its own master, with offset 0; a dependent one gets the other
    // panel's ID in OpenDependPanel.
    info->AddMaster(info->m_PanelID, 0, args);
    FinishOpen(info, listener);
}

void UIMgr::OpenDependPanelAs(int panelID, int uiID, const PanelCallback& callBack, int sortIndexOffset,
                              const engine::ObjectArray& args) {
    const PanelInfoPtr* master = m_ActivePanelInfoMap.Find(panelID);
    if (!master) {
        Log::e("OpenDependPanel Not Find PanelID:{0}", panelID);
        return;
    }
    OpenDependPanel(*master, uiID, callBack, sortIndexOffset, args);
}

void UIMgr::OpenDependPanel(const PanelInfoPtr& master, int uiID, const PanelCallback& callBack,
                            int sortIndexOffset, const engine::ObjectArray& args) {
    if (!master) {
        Log::e("DependPanel Can not open with null Parent.");
        return;
    }
    // Kept: the lookup below may add records, which moves the map's values.
    PanelInfoPtr held = master;
    PanelInfoPtr info = LoadPanelInfo(uiID);
    if (!info) return;
    // No sort index is drawn for a dependent panel: the master's ID and the offset are recorded
    // instead.
    info->AddMaster(held->m_PanelID, sortIndexOffset, args);
    FinishOpen(info, callBack);
}

// Ends both ways of opening. A record that already has its panel needs a new sorting pass and no
// load; otherwise the load is started.
void UIMgr::FinishOpen(const PanelInfoPtr& info, const PanelCallback& callBack) {
    if (info->panel()) {
        SetPanelSortingOrderDirty();
        info->AddOpenCallback(callBack);
        return;
    }
    // Queued before the load, because LoadPanelResAsync may finish the whole load before it
    // returns. If the record is already loading, that call does nothing and the listener waits
    // with the earlier ones.
    if (callBack) info->m_OpenListeners.push_back(callBack);
    LoadPanelResAsync(info);
}

// Finds or makes the record for an identifier, in this order: a cached record, the active one of a
// singleton, a new one. Null means that the identifier is not registered or that there is no root,
// and callers must then give up the open.
UIMgr::PanelInfoPtr UIMgr::LoadPanelInfo(int uiID) {
    UIData* data = UIDataTable::Get(uiID);
    if (!data) {
        Log::e("Failed to OpenPanel, Not Find UIData for UIID:{0}", uiID);
        return nullptr;
    }
    // Panels are instantiated under the root and draw their sort index from it.
    if (!m_UIRoot) {
        Log::e("Error:UIRoot Is Null.");
        return nullptr;
    }
    for (size_t i = m_CachedPanelList.size(); i-- > 0;) {
        if (m_CachedPanelList[i]->m_UIID != uiID) continue;
        // The copy keeps the record alive while its list entry is erased. It comes back under the
        // panel ID it had before.
        PanelInfoPtr info = m_CachedPanelList[i];
        m_CachedPanelList.erase(m_CachedPanelList.begin() + static_cast<std::ptrdiff_t>(i));
        AddPanelInfo(info);
        return info;
    }
    // Entries that are not singletons skip this search, so the same identifier can be open several
    // times, each with its own record and panel ID.
    if (data->isSingleton()) {
        for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
            if (m_ActivePanelInfoList[i]->m_UIID == uiID) return m_ActivePanelInfoList[i];
        }
    }
    PanelInfoPtr info = PanelInfo::Allocate(this);
    info->m_UIID = uiID;
    // A new number for each record taken from the pool: with m_NextPanelID at 4 the record gets 5.
    // The load listener relies on this to tell a reused record from the one it was made for.
    info->m_PanelID = ++m_NextPanelID;
    AddPanelInfo(info);
    return info;
}

// The list gives the order and the map the lookup by panel ID; both must hold the same records, so
// a record enters them here and leaves them in RemovePanelInfo.
void UIMgr::AddPanelInfo(const PanelInfoPtr& info) {
    if (m_ActivePanelInfoMap.Find(info->m_PanelID)) {
        Log::e("Already Add Panel to Mgr.");
        return;
    }
    info->m_Owner = this;
    m_ActivePanelInfoList.push_back(info);
    m_ActivePanelInfoMap[info->m_PanelID] = info;
    m_IsPanelInfoListChange = true;
}

// False tells the caller that the record was already taken out, so it must not be released again.
// Pass a pointer held outside the list and the map, since the erasing below ends the ones stored
// there.
bool UIMgr::RemovePanelInfo(const PanelInfoPtr& info) {
    if (!m_ActivePanelInfoMap.Find(info->m_PanelID)) {
        Log::w("Already Remove Panel:{0}", info->m_UIID);
        return false;
    }
    m_ActivePanelInfoMap.Erase(info->m_PanelID);
    auto it = std::find(m_ActivePanelInfoList.begin(), m_ActivePanelInfoList.end(), info);
    if (it != m_ActivePanelInfoList.end()) m_ActivePanelInfoList.erase(it);
    m_IsPanelInfoListChange = true;
    return true;
}

// Starts the load for a record that is still UnInit, so a second open during a load does not start
// another. Despite the name it loads through LoadSync: when that returns, the listener has run or
// the load has failed, and the checks after it sort out which.
void UIMgr::LoadPanelResAsync(const PanelInfoPtr& info) {
    if (info->m_PanelState != PanelInfo::ePanelState::UnInit) return;
    info->m_PanelState = PanelInfo::ePanelState::Loading;
    UIData* data = UIDataTable::Get(info->m_UIID);
    if (!data) return;
    engine::ObjectArray args = info->SelectedArgs();
    if (!info->m_ResLoader) info->m_ResLoader = ResLoader::Allocate("PanelInfo");
    // A pointer of its own keeps the loader alive if the record is closed during the load, and
    // lets the check after LoadSync notice that the record's loader has changed.
    std::shared_ptr<ResLoader> loader = info->m_ResLoader;
    CollectDynamicResource(*data, *loader, args);
    // Copied now, as the record may be recycled and given another ID before the listener runs.
    const int panelID = info->m_PanelID;
    const std::string path = data->fullPath();
    // The listener stays with the loader, which the record holds: it must not hold the record.
    std::weak_ptr<PanelInfo> weak = info;
    loader->Add2Load(path, ResListener::Guarded(this, [this, weak, panelID](bool result, IRes* res) {
                         PanelInfoPtr loading = weak.lock();
                         // A failed load is reported below, once the load is over.
                         if (!result || !loading) return;
                         // A different ID means the record now serves another panel, whose state
                         // must be left alone. With the same ID but no master left, the panel was
                         // closed during the load; its state goes back to UnInit so that a later
                         // open can load again.
                         if (loading->m_PanelID != panelID || loading->m_NextMaster <= 0) {
                             Log::i("PanelInfo Already Close，But Still Call OnPanelResLoadSuccess");
                             if (loading->m_PanelID == panelID)
                                 loading->m_PanelState = PanelInfo::ePanelState::UnInit;
                             return;
                         }
                         OnPanelResLoadSuccess(loading, res->asset());
                     }));
    loader->LoadSync();
    if (info->m_ResLoader != loader) {
        // The record was closed while it loaded and its loader given back: let go of what it loaded.
        loader->ReleaseAllRes();
        return;
    }
    // A successful load has moved the state on from Loading. If the record is still the same one
    // and still Loading, the resource never arrived.
    if (info->m_PanelID == panelID && info->m_PanelState == PanelInfo::ePanelState::Loading) {
        Log::e("Failed to Load UI Prefab:{0} Path:{1}", info->m_UIID, path);
        FailPanelLoad(info, nullptr);
    }
}

// Turns the loaded prefab into a bound panel: instantiate, attach, find the panel component, fill
// in its identifiers, then ask for a sorting pass. A step that fails before the binding goes
// through FailPanelLoad, which undoes the open.
void UIMgr::OnPanelResLoadSuccess(const PanelInfoPtr& info, engine::AssetPtr asset) {
    UIData* data = UIDataTable::Get(info->m_UIID);
    // The cast gives null for a missing asset as well as for one of another type.
    auto prefab = std::dynamic_pointer_cast<engine::PrefabAsset>(asset);
    if (!prefab) {
        Log::e("Failed to Load UI Prefab:{0} Path:{1}", info->m_UIID,
               data ? data->fullPath() : std::string());
        FailPanelLoad(info, nullptr);
        return;
    }
    // Set before the instance is built: LoadPanelResAsync reads a state left at Loading as a
    // failed load and would report it a second time.
    info->m_PanelState = PanelInfo::ePanelState::Ready;
    // Built inactive: no hook of the panel may run before it is bound.
    engine::GameObject* instance = nullptr;
    try {
        instance = prefab->Instantiate(m_UIRoot->hideRoot(), false);
    } catch (const std::exception& e) {
        Log::e(e);
        Log::e("Failed to Load UI Prefab:{0} Path:{1}", info->m_UIID,
               data ? data->fullPath() : std::string());
        FailPanelLoad(info, nullptr);
        return;
    }
    // Moved from the hidden root to the panel root with its layout kept by AttachUI.
    InitOpenUIParam(instance, m_UIRoot->panelRoot());
    AbstractPanel* panel = instance->GetComponent<AbstractPanel>();
    if (!panel) {
        Log::e("Not Find Panel Class In Prefab For Panel:{0}", info->m_UIID);
        FailPanelLoad(info, instance);
        return;
    }
    // Visibility may have been switched while the panel was loading, when just the record could
    // store it.
    panel->m_CustomVisibleFlag = info->m_CustomVisibleFlag;
    // A class that does not match the registered one is logged, but the panel is still opened.
    if (data && data->panelClassType() && !data->panelClassType()->isClassOf(*panel)) {
        Log::e("Panel Class Is Not {0} For UI:{1}", data->panelClassType()->name, data->name());
    }
    info->m_Panel = panel;
    panel->panelID(info->m_PanelID);
    panel->uiID(info->m_UIID);
    // Read after the move, so the position is relative to the panel root.
    info->m_DefaultPos = instance->transform()->localPosition();
    SetPanelSortingOrderDirty();
}

// Takes a failed open back: destroys the instance if there is one, removes the record, frees its
// sort index and recycles it.
void UIMgr::FailPanelLoad(const PanelInfoPtr& info, engine::GameObject* instance) {
    if (instance) engine::Object::Destroy(instance);
    // The open fails as a whole, so that a later open loads afresh.
    int sortIndex = info->effectiveSortIndex();
    // Index and ID are read first, while the record is still intact; both are needed after its
    // removal.
    int panelID = info->m_PanelID;
    // A record that is no longer active was dealt with elsewhere; going on would release its index
    // and recycle it twice.
    if (!RemovePanelInfo(info)) return;
    ReleaseSortIndex(sortIndex);
    CheckNeedClosePanel(panelID);
    info->Recycle2Cache();
    SetPanelSortingOrderDirty();
}

void UIMgr::InitOpenUIParam(engine::GameObject* instance, engine::GameObject* parent) {
    UIHelper::AttachUI(instance, parent);
}

// Asks the panel class which further resources these arguments call for and adds them to the
// panel's own loader, so they load together with the prefab.
void UIMgr::CollectDynamicResource(const UIData& data, ResLoader& loader, const engine::ObjectArray& args) {
    const PanelClassTypePtr& type = data.panelClassType();
    if (!type || !type->PrepareDynamicResource) return;
    std::any names;
    // If the hook fails, no extra names are added and the panel itself is still loaded.
    if (!ERunner::Run([&] { names = type->PrepareDynamicResource(args); })) return;
    // The pointer form of any_cast gives null on another type instead of throwing. A list of
    // strings or a single std::string is accepted; an empty or different value adds nothing.
    if (auto* list = std::any_cast<std::vector<std::string>>(&names)) {
        loader.Add2Load(*list);
    } else if (auto* one = std::any_cast<std::string>(&names)) {
        loader.Add2Load(*one);
    }
}

// ------------------------------------------------------------------------------------ lookups

AbstractPanel* UIMgr::FindPanelAs(int uiID) const {
    // Searches from the back and stops at the first record with this identifier. The result is
    // null while that record is still loading, even if an earlier one has its panel.
    for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        if (m_ActivePanelInfoList[i]->m_UIID == uiID) return m_ActivePanelInfoList[i]->panel();
    }
    return nullptr;
}

// Returns the UI identifier, not the panel ID, of the last record; one that is still loading
// counts too.
int UIMgr::FindTopPanel() const {
    return m_ActivePanelInfoList.empty() ? -1 : m_ActivePanelInfoList.back()->m_UIID;
}

// With white set, the filter lists what may be found, otherwise what is skipped. For active
// identifiers 100007, 100003 and the filter {100003}, white gives 100003 and not white gives
// 100007. An empty filter gives -1 when white, else the top panel.
int UIMgr::FindTopPanelAs(const std::vector<int>& filter, bool white) const {
    for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        int uiID = m_ActivePanelInfoList[i]->m_UIID;
        bool listed = std::find(filter.begin(), filter.end(), uiID) != filter.end();
        if (listed == white) return uiID;
    }
    return -1;
}

AbstractPage* UIMgr::FindPanelPageAs(int panelID, int uiID) const {
    PanelInfo* info = FindPanelInfo(panelID);
    if (!info) return nullptr;
    PanelInfo::PageWrap* wrap = info->FindPageWrap(uiID);
    return wrap ? wrap->page() : nullptr;
}

// ------------------------------------------------------------------------------------ switches

void UIMgr::SetPanelVisible(AbstractPanel* panel, bool visible) {
    if (!panel) return;
    PanelInfo* info = FindPanelInfo(panel->panelID());
    // The record takes the flag if it still belongs to this very instance; otherwise just the
    // panel object is changed.
    if (info && info->panel() == panel) info->m_CustomVisibleFlag = visible;
    panel->m_CustomVisibleFlag = visible;
    SetPanelSortingOrderDirty();
}

void UIMgr::SetPanelVisibleAs(int uiID, bool visible) {
    for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        PanelInfo& info = *m_ActivePanelInfoList[i];
        if (info.m_UIID != uiID) continue;
        // Stored on the record as well, so a panel still loading picks it up once it is bound. The
        // loop goes on because several records can share the identifier.
        info.m_CustomVisibleFlag = visible;
        if (AbstractPanel* panel = info.panel()) panel->m_CustomVisibleFlag = visible;
    }
    SetPanelSortingOrderDirty();
}

void UIMgr::SetPanelStateDirtyByPanelId(int panelId) {
    if (PanelInfo* info = FindPanelInfo(panelId)) info->m_IsStateDirty = true;
}

void UIMgr::topPanelHideMask(PanelHideMask value) {
    // An unchanged mask returns early and saves a sorting pass.
    if (value == m_TopPanelHideMask) return;
    m_TopPanelHideMask = value;
    SetPanelSortingOrderDirty();
}

void UIMgr::ShortCachePanelAs(int uiID) {
    // Each call adds one to the temporary count, which cacheCount() includes: a panel registered
    // with 0 reports 2 after two calls. An unregistered identifier is ignored.
    if (UIData* data = UIDataTable::Get(uiID)) data->shortCacheCount(data->shortCacheCount() + 1);
}

}  // namespace Velorn
