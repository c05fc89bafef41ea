/*
 * Keeps a panel's record in step with the masters that hold it open and with what is on screen.
 * AddMaster and RemoveMaster change the entry list, and SelectNextMaster picks the master that
 * sets the sort index. It also clears m_CurrentMaster, and that difference from m_NextMaster makes
 * OpenPanel run the open hook with the chosen master's arguments. SetActive works apart from this:
 * it turns the visibility flags into a panel state and acts only on a change. Hooks may re-enter
 * the record or give it back to its pool, so state is stored before they run.
 */
#include "framework/ui/panel_info.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "framework/core/log/e_runner.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_tools.h"

namespace Velorn {

using OpenParam = UIMgr::PanelInfo::OpenParam;

OpenParam& OpenParam::Set(int masterID, int sortIndexOffset, const engine::ObjectArray& args) {
    MasterID = masterID;
    SortIndexOffset = sortIndexOffset;
    Args = args;
    return *this;
}

void OpenParam::OnCacheReset() {
    MasterID = -1;
    Args.clear();
}

// m_HasPage is kept apart from the pointer, so a null page counts as an answer too: waiting
// listeners get null and later ones are called at once. The queue is moved out first, so a
// listener that adds another does not change the vector being walked.
void UIMgr::PanelInfo::PageWrap::page(AbstractPage* value) {
    m_Page = value;
    m_HasPage = true;
    std::vector<PageCallback> listeners = std::move(m_Listeners);
    m_Listeners.clear();
    for (const PageCallback& listener : listeners)
        listener(value);
}

void UIMgr::PanelInfo::PageWrap::AddListener(const PageCallback& listener) {
    if (!listener) return;
    if (m_HasPage) {
        listener(m_Page.get());
        return;
    }
    m_Listeners.push_back(listener);
}

UIMgr::PanelInfoPtr UIMgr::PanelInfo::Allocate(UIMgr* owner) {
    PanelInfoPtr info = AllocateRecord();
    info->m_Owner = owner;
    return info;
}

int UIMgr::PanelInfo::SortIndexWith(const AbstractPanel* p) const {
    if (p) {
        int pinned = p->sortIndex();
        if (pinned > 0) return pinned;
    }
    return m_SortIndex;
}

std::vector<std::shared_ptr<OpenParam>>::iterator UIMgr::PanelInfo::FindEntry(int master) {
    for (auto it = m_OpenInfoList.end(); it != m_OpenInfoList.begin();) {
        --it;
        if ((*it)->MasterID == master) return it;
    }
    return m_OpenInfoList.end();
}

void UIMgr::PanelInfo::RemoveEntry(int master) {
    auto it = FindEntry(master);
    if (it == m_OpenInfoList.end()) return;
    // Held here because erase drops the list's reference while the entry is still needed for
    // recycling.
    std::shared_ptr<OpenParam> entry = *it;
    m_OpenInfoList.erase(it);
    entry->Recycle2Cache();
}

engine::ObjectArray UIMgr::PanelInfo::SelectedArgs() const {
    for (size_t i = m_OpenInfoList.size(); i-- > 0;) {
        if (m_OpenInfoList[i]->MasterID == m_NextMaster) return m_OpenInfoList[i]->Args;
    }
    return {};
}

UIMgr::PanelInfo::PageWrap* UIMgr::PanelInfo::FindPageWrap(int uiID) const {
    for (auto& wrap : m_PageWrapList) {
        if (wrap->m_UIID == uiID) return wrap.get();
    }
    return nullptr;
}

void UIMgr::PanelInfo::AddMaster(int master, int sortIndexOffset, const engine::ObjectArray& args) {
    if (master <= 0) return;
    // A master that opens the panel again replaces its entry and moves to the end of the list,
    // where it wins ties.
    RemoveEntry(master);
    std::shared_ptr<OpenParam> entry = OpenParam::Allocate();
    entry->Set(master, sortIndexOffset, args);
    m_OpenInfoList.push_back(std::move(entry));
    SelectNextMaster();
}

void UIMgr::PanelInfo::RemoveMaster(int panelID) {
    if (panelID <= 0) return;
    bool wasNext = panelID == m_NextMaster;
    // Removing the panel's own id while another master is selected drops that master's entry too:
    // with m_PanelID 5, entries 5 and 9, and 9 selected, RemoveMaster(5) removes both.
    if (panelID == m_PanelID && m_NextMaster > 0 && m_NextMaster != m_PanelID) RemoveEntry(m_NextMaster);
    RemoveEntry(panelID);
    // Dropping an unselected master skips the selection, which would clear m_CurrentMaster and
    // make the open hook run again.
    if (wasNext || panelID == m_PanelID) SelectNextMaster();
}

void UIMgr::PanelInfo::SelectNextMaster() {
    m_NextMaster = -1;
    m_CurrentMaster = -1;
    int best = -1;
    const OpenParam* chosen = nullptr;
    // From the last entry: a strictly greater index wins, so among equals the last added stays.
    for (size_t i = m_OpenInfoList.size(); i-- > 0;) {
        // The walk runs backwards, so an erase shifts only entries already visited. Without an
        // owner every entry counts as gone.
        PanelInfo* master = m_Owner ? m_Owner->FindPanelInfo(m_OpenInfoList[i]->MasterID) : nullptr;
        if (!master) {
            std::shared_ptr<OpenParam> gone = m_OpenInfoList[i];
            m_OpenInfoList.erase(m_OpenInfoList.begin() + static_cast<std::ptrdiff_t>(i));
            gone->Recycle2Cache();
            continue;
        }
        int index = master->effectiveSortIndex();
        if (index > best) {
            best = index;
            // The raw pointer stays valid across later erases, which move the shared pointers and
            // not the entries.
            chosen = m_OpenInfoList[i].get();
        }
    }
    if (!chosen) {
        m_SortIndex = -1;
        return;
    }
    m_NextMaster = chosen->MasterID;
    // The offset is added after the choice: index 10 with offset 5 against index 12 with offset 0
    // gives 12, not 15. A panel that is its own master gets no offset, since its index would
    // otherwise climb with each selection.
    if (m_NextMaster != m_PanelID) best += chosen->SortIndexOffset;
    m_SortIndex = best;
}

void UIMgr::PanelInfo::OpenPanel() {
    if (m_NextMaster == m_CurrentMaster) return;
    if (m_NextMaster < 0) {
        m_CurrentMaster = m_NextMaster;
        return;
    }
    AbstractPanel* p = panel();
    // A panel hidden since it was bound was never activated; it opens once it is first shown.
    if (!p || !p->gameObject()->activeSelf()) return;
    // Marked as applied before the hook runs, so a nested OpenPanel returns at once. The return
    // above leaves the two masters different, which keeps the open pending.
    m_CurrentMaster = m_NextMaster;
    auto it = FindEntry(m_CurrentMaster);
    if (it == m_OpenInfoList.end()) {
        m_NextMaster = -1;
        m_CurrentMaster = -1;
        return;
    }
    // The hook may close the panel, which gives this record and its entries back to their pools.
    engine::ObjectArray args = (*it)->Args;
    int panelID = m_PanelID;
    ERunner::Run([p, &args] { p->OnPanelOpen(true, args); });
    // OnCacheReset sets m_PanelID to -1, so a changed id means the record was given back during
    // the hook and must not be touched further.
    if (m_PanelID != panelID) return;
    std::vector<PanelCallback> listeners = std::move(m_OpenListeners);
    m_OpenListeners.clear();
    for (const PanelCallback& listener : listeners) {
        // Read again for each listener, because an earlier one may have released the panel.
        AbstractPanel* current = panel();
        ERunner::Run([&listener, current] { listener(current); });
    }
}

// A bound panel is enough for the immediate call, even if its open step is still pending.
void UIMgr::PanelInfo::AddOpenCallback(const PanelCallback& callback) {
    if (!callback) return;
    if (AbstractPanel* p = panel()) {
        callback(p);
        return;
    }
    m_OpenListeners.push_back(callback);
}

PanelHideMask UIMgr::PanelInfo::hideMask() const {
    return HideMaskWith(panel());
}

UIMgr::PanelInfo::ePanelState UIMgr::PanelInfo::StateFor(const AbstractPanel& p, bool visible,
                                                         bool interactive) {
    // The panel's own flag can only hide: with it off, visible and interactive both true still
    // give UnVisible.
    if (!visible || !p.customVisibleFlag()) return ePanelState::UnVisible;
    return interactive ? ePanelState::Interactive : ePanelState::OnlyVisible;
}

// Must stay the same test as the early return in SetActive, or the visibility pass would skip
// needed changes.
bool UIMgr::PanelInfo::NeedsSetActive(const AbstractPanel& p, bool visible, bool interactive) const {
    return m_IsStateDirty || StateFor(p, visible, interactive) != m_PanelState;
}

void UIMgr::PanelInfo::SetActive(bool visible, bool interactive) {
    AbstractPanel* p = panel();
    if (!p) return;
    ePanelState state = StateFor(*p, visible, interactive);
    if (state == m_PanelState && !m_IsStateDirty) return;
    const bool shown = state != ePanelState::UnVisible;
    // Stored before any hook runs, so a nested call with the same flags finds nothing to do.
    m_PanelState = state;
    m_IsStateDirty = false;
    engine::GameObject* go = p->gameObject();
    UIRoot* root = m_Owner ? m_Owner->uiRoot() : nullptr;
    engine::Ref<AbstractPanel> alive(p);
    if (shown) {
        // The first activation runs the creation hooks of the panel and its pages.
        if (!go->activeSelf()) go->SetActive(true);
        if (!alive) return;
        UITools::SetGameObjectLayer(go, UITools::UI_LAYER);
        UITools::SetGraphicRaycasterState(go, interactive);
        // The parked position has to be read and handed back before the default position
        // overwrites it.
        if (root) root->ReleaseFreePos(p->transform()->localPosition());
        p->transform()->localPosition(m_DefaultPos);
        // Runs on a switch between OnlyVisible and Interactive as well, not just when the panel
        // comes out of hiding.
        ERunner::Run([p] { p->OnBecomeVisible(); });
        return;
    }
    // A panel never shown stays inactive; a shown one keeps its objects alive, off screen.
    if (!go->activeSelf()) return;
    UITools::SetGameObjectLayer(go, UITools::HIDE_LAYER);
    if (root) p->transform()->localPosition(root->RequireNextFreePos());
    ERunner::Run([p] { p->OnBecomeHide(); });
}

void UIMgr::PanelInfo::OnCacheReset() {
    m_NextMaster = -1;
    m_CurrentMaster = -1;
    m_SortIndex = -1;
    m_Panel = nullptr;
    m_PanelID = -1;
    m_UIID = -1;
    m_PanelState = ePanelState::UnInit;
    m_OpenListeners.clear();
    m_CustomVisibleFlag = true;
    m_IsStateDirty = false;
    if (m_ResLoader) {
        std::shared_ptr<ResLoader> loader = std::move(m_ResLoader);
        m_ResLoader.reset();
        loader->Recycle2Cache();
    }
    m_PageWrapList.clear();
    for (auto& entry : m_OpenInfoList)
        entry->Recycle2Cache();
    m_OpenInfoList.clear();
    m_Owner = nullptr;
}

}  // namespace Velorn
