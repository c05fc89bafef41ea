// The panel manager's re-sort: order the open records, number their canvases, apply the hide
// masks from the top down, then run the pending open steps from the bottom up.
#include <vector>

#include "framework/core/events/engine_event_id.h"
#include "framework/ui/panel_info.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

namespace {
// Ascending effective sort index. An insertion sort over keys read once: the list is sorted but
// for the records added since the last re-sort, and nothing is allocated once the buffers have
// grown. Equal indexes keep their order. `panels` receives each record's panel, in the new order.
void SortByIndex(std::vector<UIMgr::PanelInfoPtr>& list, std::vector<int>& keys,
                 std::vector<AbstractPanel*>& panels) {
    keys.resize(list.size());
    panels.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        panels[i] = list[i]->panel();
        keys[i] = list[i]->SortIndexWith(panels[i]);
    }
    for (size_t i = 1; i < list.size(); ++i) {
        if (keys[i - 1] <= keys[i]) continue;
        UIMgr::PanelInfoPtr item = std::move(list[i]);
        int key = keys[i];
        AbstractPanel* panel = panels[i];
        size_t j = i;
        for (; j > 0 && keys[j - 1] > key; --j) {
            list[j] = std::move(list[j - 1]);
            keys[j] = keys[j - 1];
            panels[j] = panels[j - 1];
        }
        list[j] = std::move(item);
        keys[j] = key;
        panels[j] = panel;
    }
}
}  // namespace

void UIMgr::CheckReSortPanel() {
    if (m_PanelSortingOrderDirty || m_IsPanelInfoListChange) ReSortPanel();
}

AbstractPanel* UIMgr::SortedPanelAt(size_t index) const {
    // The panels read by the sort hold until a hook runs: a hook may open, close or destroy panels.
    if (!m_SortHookRan && index < m_SortPanels.size()) return m_SortPanels[index];
    return m_ActivePanelInfoList[index]->panel();
}

void UIMgr::ReSortPanel() {
    for (;;) {
        m_PanelSortingOrderDirty = false;
        m_IsPanelInfoListChange = false;
        SortByIndex(m_ActivePanelInfoList, m_SortKeys, m_SortPanels);
        m_SortHookRan = false;
        // Hooks below may open and close panels: the lists are walked by index, and a record is
        // held for the length of a step that runs hooks. Steps with nothing to do are skipped
        // before that, since most re-sorts change little.
        int siblingIndex = 0;
        int sortingOrder = 0;
        for (size_t i = 0; i < m_ActivePanelInfoList.size(); ++i) {
            AbstractPanel* panel = SortedPanelAt(i);
            if (!panel) continue;
            if (panel->NeedsNumbering(sortingOrder)) {
                PanelInfoPtr held = m_ActivePanelInfoList[i];
                m_SortHookRan = true;
                panel->SetSiblingIndexAndSortingOrder(siblingIndex, sortingOrder);
            }
            sortingOrder = panel->maxSortingOrder();
            ++siblingIndex;
        }
        ProcessPanelGameObjectActiveState();
        // The flags are read after every record's step, one with nothing to open included: a
        // numbering or visibility hook above may have asked for a re-sort, and it belongs to this
        // pass, before OnPanelUpdate goes out.
        bool restart = false;
        for (size_t i = 0; i < m_ActivePanelInfoList.size(); ++i) {
            if (m_ActivePanelInfoList[i]->NeedsOpenStep()) {
                PanelInfoPtr info = m_ActivePanelInfoList[i];
                info->OpenPanel();
            }
            if (m_IsPanelInfoListChange || m_PanelSortingOrderDirty) {
                restart = true;
                break;
            }
        }
        if (restart) continue;
        EventSystem::S()->Send(EngineEventID::OnPanelUpdate, EventSystem::s_EmptyParam());
        return;
    }
}

void UIMgr::ProcessPanelGameObjectActiveState() {
    PanelHideMask mask = m_TopPanelHideMask;
    for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        if (i >= m_ActivePanelInfoList.size()) continue;
        PanelInfo& info = *m_ActivePanelInfoList[i];
        // Without a panel there is nothing to show and no mask to impose.
        AbstractPanel* panel = SortedPanelAt(i);
        if (!panel) continue;
        const bool placed = info.SortIndexWith(panel) >= 0;
        const bool visible = placed && !HasFlag(mask, PanelHideMask::Hide);
        const bool interactive = visible && !HasFlag(mask, PanelHideMask::UnInteractive);
        PanelHideMask imposed = placed ? info.HideMaskWith(panel) : PanelHideMask::None;
        if (info.NeedsSetActive(*panel, visible, interactive)) {
            PanelInfoPtr held = m_ActivePanelInfoList[i];
            m_SortHookRan = true;
            held->SetActive(visible, interactive);
            if (placed) imposed = held->hideMask();
        }
        // A panel's mask acts on the panels below it, never on itself.
        mask = mask | imposed;
    }
}

}  // namespace Velorn
