/*
 * Keeps one shared entry per opened panel, the last being the top. Entries refer to panels through
 * weak handles, so a destroyed panel reads as null and the calls on it are skipped. Opening and
 * closing go through the UI manager, while hiding and showing only switch the panel's custom
 * visible flag.
 */
#include "framework/ui/dormant/panel_chain.h"

#include "framework/ui/abstract_panel.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

namespace {
AbstractPanel* PanelOf(const engine::WeakHandle& handle) {
    // The cast relies on the handles being made by HandleOf, which takes panels only.
    return static_cast<AbstractPanel*>(handle.GetAlive());
}
engine::WeakHandle HandleOf(const AbstractPanel* panel) {
    return panel ? panel->handle() : engine::WeakHandle();
}
}  // namespace

PanelChain::OpenAction::OpenAction(int uiID, AbstractPanel* masterPanel)
    : m_MasterPanel(HandleOf(masterPanel)), m_UIID(uiID) {}

AbstractPanel* PanelChain::OpenAction::panel() const {
    return PanelOf(m_Panel);
}

AbstractPanel* PanelChain::OpenAction::masterPanel() const {
    return PanelOf(m_MasterPanel);
}

void PanelChain::OpenAction::Show() {
    if (!panel()) {
        // The entry learns its panel when the open completes.
        std::weak_ptr<OpenAction> weak = weak_from_this();
        UIMgr::PanelCallback record = [weak](AbstractPanel* opened) {
            if (auto self = weak.lock()) self->m_Panel = HandleOf(opened);
        };
        // A master that has since gone makes the panel open on its own.
        if (AbstractPanel* master = masterPanel()) {
            UIMgr::S()->OpenDependPanel(master->panelID(), m_UIID, record, m_Args);
        } else {
            UIMgr::S()->OpenPanel(m_UIID, record, m_Args);
        }
    }
    m_VisibleFlag = true;
    if (AbstractPanel* p = panel()) p->customVisibleFlag(true);
}

void PanelChain::OpenAction::Hide() {
    m_VisibleFlag = false;
    if (AbstractPanel* p = panel()) p->customVisibleFlag(false);
}

void PanelChain::OpenAction::Close() {
    AbstractPanel* p = panel();
    if (!p) return;
    if (AbstractPanel* master = masterPanel()) {
        UIMgr::S()->CloseDependPanel(master->panelID(), m_UIID);
    } else {
        UIMgr::S()->ClosePanel(p);
    }
}

void PanelChain::OpenAs(int uiID, AbstractPanel* masterPanel, const engine::ObjectArray& args) {
    // Entries must be owned by a shared_ptr, because Show takes a weak reference to itself for the
    // open callback.
    auto action = std::make_shared<OpenAction>(uiID, masterPanel);
    action->SetParam(args);
    // Done before the push, so the new entry is not hidden with the others.
    for (auto& below : m_Stack)
        below->Hide();
    m_Stack.push_back(action);
    action->Show();
}

void PanelChain::CloseTopPanel() {
    if (m_Stack.empty()) return;
    std::shared_ptr<OpenAction> top = m_Stack.back();
    m_Stack.pop_back();
    top->Close();
    // Show also opens the panel again if the entry beneath has none alive.
    if (!m_Stack.empty()) m_Stack.back()->Show();
}

void PanelChain::CloseRootPanel() {
    if (AbstractPanel* root = rootPanel()) UIMgr::S()->ClosePanel(root);
}

AbstractPanel* PanelChain::rootPanel() const {
    return PanelOf(m_RootPanel);
}

void PanelChain::rootPanel(AbstractPanel* panel) {
    m_RootPanel = HandleOf(panel);
}

}  // namespace Velorn
