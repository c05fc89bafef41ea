// How a panel stops being open: a close withdraws a master; the last one gone, the cache count
// decides between caching (hidden and parked for reuse) and destroying, the layer counter steps
// back, and the panels that depended on it close in turn. Also bulk destruction, panels destroyed
// from outside, temporary caching and the back key.
#include <algorithm>

#include "engine/core/game_object.h"
#include "framework/core/log/e_runner.h"
#include "framework/core/events/key_code_event_info.h"
#include "framework/ui/panel_info.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_mgr.h"
#include "framework/ui/ui_root.h"

namespace Velorn {

namespace {
// The open record of that panel (its id and its object), or null.
UIMgr::PanelInfoPtr OpenRecordOf(const IntMap<UIMgr::PanelInfoPtr>& map, const AbstractPanel* panel) {
    const UIMgr::PanelInfoPtr* found = map.Find(panel->panelID());
    if (!found || (*found)->m_Panel.handle() != panel->handle()) return nullptr;
    return *found;
}
}  // namespace

void UIMgr::ClosePanel(AbstractPanel* panel) {
    if (!panel) return;
    if (PanelInfoPtr info = OpenRecordOf(m_ActivePanelInfoMap, panel)) {
        ClosePanelInfo(info);
        SetPanelSortingOrderDirty();
        return;
    }
    for (const PanelInfoPtr& cached : m_CachedPanelList) {
        if (cached->m_UIID == panel->uiID()) return;
    }
    Log::e("Not Find PanelInfo For Panel:{0}", panel->gameObject()->name());
    panel->OnPanelClose(true);
    engine::Object::Destroy(panel->gameObject());
}

void UIMgr::ClosePanelInfo(const PanelInfoPtr& info) {
    // Read before the masters go: removing the last one sets the record's index to -1, and the
    // layer counter must step back by the index the panel held.
    const int sortIndex = info->effectiveSortIndex();
    info->RemoveMaster(info->m_PanelID);
    if (info->m_NextMaster > 0) return;
    const bool cache = ShouldCache(*info);
    if (!RemovePanelInfo(info)) return;
    ReleaseSortIndex(sortIndex);
    const int panelID = info->m_PanelID;
    if (!cache) {
        if (AbstractPanel* panel = info->panel()) {
            panel->OnPanelClose(true);
            engine::Object::Destroy(panel->gameObject());
        }
        info->m_Panel = nullptr;
        CheckNeedClosePanel(panelID);
        info->Recycle2Cache();
        return;
    }
    m_CachedPanelList.push_back(info);
    if (AbstractPanel* panel = info->panel()) panel->OnPanelClose(false);
    // A close hook that opened the panel again took this record back out of the cache and handed
    // it to its caller: it stays open, shown, and master of its dependents.
    if (FindPanelInfo(panelID) == info.get()) return;
    info->SetActive(false, false);
    CheckNeedClosePanel(panelID);
}

bool UIMgr::ShouldCache(const PanelInfo& info) const {
    // Only a bound panel is worth keeping: the cache exists to skip the load and the instantiation.
    if (!info.panel()) return false;
    UIData* data = UIDataTable::Get(info.m_UIID);
    if (!data || data->cacheCount() <= 0) return false;
    auto sameID = [&info](const PanelInfoPtr& other) { return other->m_UIID == info.m_UIID; };
    // The closing record is still in the active list, so it counts itself.
    long count = std::count_if(m_CachedPanelList.begin(), m_CachedPanelList.end(), sameID) +
                 std::count_if(m_ActivePanelInfoList.begin(), m_ActivePanelInfoList.end(), sameID);
    return count <= data->cacheCount();
}

void UIMgr::CheckNeedClosePanel(int panelID) {
    for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        if (i < m_ActivePanelInfoList.size()) m_ActivePanelInfoList[i]->RemoveMaster(panelID);
    }
    std::vector<int> orphans;
    for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        if (m_ActivePanelInfoList[i]->m_NextMaster <= 0)
            orphans.push_back(m_ActivePanelInfoList[i]->m_PanelID);
    }
    CloseCollected(orphans);
}

void UIMgr::CloseCollected(const std::vector<int>& panelIDs) {
    for (size_t i = panelIDs.size(); i-- > 0;) {
        if (const PanelInfoPtr* found = m_ActivePanelInfoMap.Find(panelIDs[i])) {
            PanelInfoPtr info = *found;
            ClosePanelInfo(info);
        }
    }
}

void UIMgr::ReleaseSortIndex(int sortIndex) {
    if (UIRoot* root = uiRoot()) root->ReleasePanelSortingOrder(sortIndex);
}

void UIMgr::ClosePanelAsUIIDAs(int uiID) {
    // Collected first: a close can remove several records, and a record another master keeps open
    // must not be closed a second time.
    std::vector<int> matched;
    for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        if (m_ActivePanelInfoList[i]->m_UIID == uiID) matched.push_back(m_ActivePanelInfoList[i]->m_PanelID);
    }
    if (matched.empty()) return;
    for (int panelID : matched) {
        if (const PanelInfoPtr* found = m_ActivePanelInfoMap.Find(panelID)) {
            PanelInfoPtr info = *found;
            ClosePanelInfo(info);
        }
    }
    SetPanelSortingOrderDirty();
}

void UIMgr::CloseDependPanelAs(int master, int uiID) {
    std::vector<int> orphans;
    for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        PanelInfo& info = *m_ActivePanelInfoList[i];
        if (info.m_UIID != uiID) continue;
        info.RemoveMaster(master);
        if (info.m_NextMaster <= 0) orphans.push_back(info.m_PanelID);
    }
    CloseCollected(orphans);
    SetPanelSortingOrderDirty();
}

void UIMgr::CloseParentPanel(AbstractPanel* panel, bool allParent) {
    if (!panel) return;
    PanelInfoPtr info = OpenRecordOf(m_ActivePanelInfoMap, panel);
    if (!info) return;
    PanelInfo* reached = info.get();
    do {
        if (reached->m_CurrentMaster == reached->m_PanelID) break;
        PanelInfo* master = FindPanelInfo(reached->m_CurrentMaster);
        if (!master) break;
        reached = master;
    } while (allParent);
    ClosePanel(reached->panel());
}

void UIMgr::DestroyPanelInfo(const PanelInfoPtr& info) {
    const int sortIndex = info->effectiveSortIndex();
    if (!RemovePanelInfo(info)) return;
    ReleaseSortIndex(sortIndex);
    if (AbstractPanel* panel = info->panel()) {
        panel->OnPanelClose(true);
        engine::Object::Destroy(panel->gameObject());
    }
    info->m_Panel = nullptr;
    info->Recycle2Cache();
}

void UIMgr::DestroyCachedPanelInfo(size_t cacheIndex) {
    PanelInfoPtr info = m_CachedPanelList[cacheIndex];
    m_CachedPanelList.erase(m_CachedPanelList.begin() + static_cast<std::ptrdiff_t>(cacheIndex));
    if (AbstractPanel* panel = info->panel()) engine::Object::Destroy(panel->gameObject());
    info->m_Panel = nullptr;
    info->Recycle2Cache();
}

void UIMgr::DestroyAllPanel(const PanelCloseFilter& filter) {
    std::vector<PanelInfoPtr> selected;
    for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        const PanelInfoPtr& info = m_ActivePanelInfoList[i];
        if (!filter || filter(info->m_PanelID, info->m_UIID)) selected.push_back(info);
    }
    std::vector<int> destroyed;
    for (const PanelInfoPtr& info : selected) {
        if (FindPanelInfo(info->m_PanelID) != info.get()) continue;
        int panelID = info->m_PanelID;
        DestroyPanelInfo(info);
        destroyed.push_back(panelID);
    }
    // A dependent that no live master holds any more would stay on screen with nothing left to
    // close it: it goes too, through every level.
    while (!destroyed.empty()) {
        for (int panelID : destroyed) {
            for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
                if (i < m_ActivePanelInfoList.size()) m_ActivePanelInfoList[i]->RemoveMaster(panelID);
            }
        }
        destroyed.clear();
        std::vector<PanelInfoPtr> orphans;
        for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
            if (m_ActivePanelInfoList[i]->m_NextMaster <= 0) orphans.push_back(m_ActivePanelInfoList[i]);
        }
        for (const PanelInfoPtr& info : orphans) {
            if (FindPanelInfo(info->m_PanelID) != info.get()) continue;
            int panelID = info->m_PanelID;
            DestroyPanelInfo(info);
            destroyed.push_back(panelID);
        }
    }
    while (!m_CachedPanelList.empty())
        DestroyCachedPanelInfo(m_CachedPanelList.size() - 1);
    SetPanelSortingOrderDirty();
}

void UIMgr::OnPanelForceDestroy(AbstractPanel* panel) {
    if (!panel) return;
    if (PanelInfoPtr info = OpenRecordOf(m_ActivePanelInfoMap, panel)) {
        // The layer counter steps back as on a close, so the next open gets the index again.
        const int sortIndex = info->effectiveSortIndex();
        const int panelID = info->m_PanelID;
        if (!RemovePanelInfo(info)) return;
        ReleaseSortIndex(sortIndex);
        CheckNeedClosePanel(panelID);
        info->Recycle2Cache();
        SetPanelSortingOrderDirty();
        return;
    }
    // A cached panel destroyed from outside can never be shown again: its record goes, so that the
    // next open loads a fresh one.
    for (size_t i = m_CachedPanelList.size(); i-- > 0;) {
        if (m_CachedPanelList[i]->m_Panel.handle() == panel->handle()) {
            DestroyCachedPanelInfo(i);
            return;
        }
    }
}

void UIMgr::UnShortCachePanelAs(int uiID, bool clean) {
    UIData* data = UIDataTable::Get(uiID);
    if (!data) return;
    data->shortCacheCount(data->shortCacheCount() - 1);
    if (data->cacheCount() > 0 || !clean) return;
    for (size_t i = m_CachedPanelList.size(); i-- > 0;) {
        if (i >= m_CachedPanelList.size()) continue;
        UIData* cachedData = UIDataTable::Get(m_CachedPanelList[i]->m_UIID);
        if (!cachedData || cachedData->cacheCount() <= 0) DestroyCachedPanelInfo(i);
    }
}

void UIMgr::OnBackKeyDownEvent(int key, const engine::ObjectArray& param) {
    const auto* record = engine::ArgAs<std::shared_ptr<KeyCodeEventInfo>>(param, 0);
    if (!record || !*record) return;
    std::shared_ptr<KeyCodeEventInfo> keyEvent = *record;
    // The panels to ask are taken before the first answer: a handler may close panels below its
    // own, which moves the others in the list. One closed meanwhile is not asked. Hidden panels
    // are asked like visible ones; cached panels are not in the list.
    std::vector<int> topDown;
    topDown.reserve(m_ActivePanelInfoList.size());
    for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;)
        topDown.push_back(m_ActivePanelInfoList[i]->m_PanelID);
    for (int panelID : topDown) {
        const PanelInfoPtr* found = m_ActivePanelInfoMap.Find(panelID);
        if (!found) continue;
        PanelInfoPtr info = *found;
        AbstractPanel* panel = info->panel();
        if (!panel) continue;
        BackKeyCodeResult result = BackKeyCodeResult::NONE;
        ERunner::Run([&] { result = panel->OnBackKeyDown(); });
        if (HasFlag(result, BackKeyCodeResult::PROCESS)) keyEvent->Process();
        if (HasFlag(result, BackKeyCodeResult::BLOCK)) break;
    }
}

}  // namespace Velorn
