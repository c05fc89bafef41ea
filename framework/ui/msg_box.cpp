#include "framework/ui/msg_box.h"

#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_connection.h"
#include "framework/ui/msg_box_panel.h"
#include "framework/ui/panel_info.h"
#include "framework/ui/ui_id.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

namespace {
// While the box's record is open, whether or not its panel is shown or still alive: a box
// destroyed from outside keeps its record until the end of the frame.
bool BoxOpen(const UIMgr& mgr) {
    const int id = UIIDOf(EngineUI::MsgBoxPanel);
    for (const UIMgr::PanelInfoPtr& info : mgr.activePanelInfoList()) {
        if (info->m_UIID == id) return true;
    }
    return false;
}
}  // namespace

// ------------------------------------------------------------------------------------ builder

MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetTitle(std::string title) {
    m_Title = std::move(title);
    return *this;
}

MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetContext(std::string context) {
    m_Context = std::move(context);
    return *this;
}

MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetModal(bool modal) {
    m_IsModal = modal;
    return *this;
}

MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetUIStyle(MsgBoxUIStyle style) {
    m_UIStyle = style;
    return *this;
}

MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetOkListener(const Run<>& listener) {
    m_OkListener = listener;
    return *this;
}

MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetCancelListener(const Run<>& listener) {
    m_CancelListener = listener;
    return *this;
}

MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetOKButtonTitle(std::string title) {
    m_OKButtonTitle = std::move(title);
    return *this;
}

MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetCancelButtonTitle(std::string title) {
    m_CancelButtonTitle = std::move(title);
    return *this;
}

void MsgBox::MsgBoxBuilder::Reset() {
    m_Title.clear();
    m_Context.clear();
    m_IsModal = false;
    m_OkListener = nullptr;
    m_CancelListener = nullptr;
    m_OKButtonTitle.clear();
    m_CancelButtonTitle.clear();
}

void MsgBox::MsgBoxBuilder::Show() {
    // The box gets a copy: a shared builder is cleared below and filled again by the next caller
    // before the panel has taken these values.
    if (MsgBox* front = MsgBox::S()) front->Present(*this);
    if (m_AutoReset) Reset();
}

void MsgBox::MsgBoxBuilder::ApplyTo(MsgBoxPanel& panel) const {
    panel.uiStyle(m_UIStyle);
    panel.title(m_Title);
    panel.context(m_Context);
    panel.okListener(m_OkListener);
    panel.cancelListener(m_CancelListener);
    panel.okButtonTitle(m_OKButtonTitle);
    panel.cancelButtonTitle(m_CancelButtonTitle);
    panel.hideMask(m_IsModal ? PanelHideMask::UnInteractive : PanelHideMask::None);
}

// ------------------------------------------------------------------------------------ front

void MsgBox::Show(std::string title, std::string context, bool modal, MsgBoxUIStyle style,
                  const Run<>& okCallback, const Run<>& cancelCallback, std::string okTitle,
                  std::string cancelTitle) {
    m_TempBuilder.SetTitle(std::move(title))
        .SetContext(std::move(context))
        .SetModal(modal)
        .SetUIStyle(style)
        .SetOkListener(okCallback)
        .SetCancelListener(cancelCallback)
        .SetOKButtonTitle(std::move(okTitle))
        .SetCancelButtonTitle(std::move(cancelTitle))
        .Show();
}

void MsgBox::Present(const MsgBoxBuilder& box) {
    UIMgr* mgr = UIMgr::TryS();
    if (!mgr) return;
    m_Waiting.push_back(box);
    ShowNext();
}

void MsgBox::ShowNext() {
    UIMgr* mgr = UIMgr::TryS();
    if (!mgr) return;
    // A box whose open fails (no registration) is dropped with the manager's error; the next one tries.
    while (!m_Waiting.empty() && !BoxOpen(*mgr)) {
        MsgBoxBuilder box = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        Open(box);
    }
    WatchPanels(!m_Waiting.empty());
}

void MsgBox::Open(const MsgBoxBuilder& box) {
    // A box closed before it was shown leaves its callback waiting on the cached panel; it would
    // run when the next box reopens that panel and overwrite the next box's values.
    const int openNumber = ++m_OpenCount;
    UIMgr::S()->OpenTopPanel(EngineUI::MsgBoxPanel,
                             UIMgr::PanelCallback([box, openNumber](AbstractPanel* opened) {
                                 MsgBox* front = MsgBox::S();
                                 if (!front || front->m_OpenCount != openNumber) return;
                                 if (auto* panel = dynamic_cast<MsgBoxPanel*>(opened)) box.ApplyTo(*panel);
                             }));
}

void MsgBox::OnPanelUpdate(int key, const engine::ObjectArray& param) {
    ShowNext();
}

void MsgBox::WatchPanels(bool watch) {
    if (!watch)
        m_Watching.Reset();
    else if (!m_Watching)
        m_Watching = Listen(EngineEventID::OnPanelUpdate, engine::Bind(this, &MsgBox::OnPanelUpdate));
}

}  // namespace Velorn
