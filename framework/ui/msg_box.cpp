#include "framework/ui/msg_box.h"

#include "framework/core/timer.h"
#include "framework/ui/msg_box_panel.h"
#include "framework/ui/ui_id.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

namespace {
bool BoxOpen(const UIMgr& mgr) {
    return dynamic_cast<MsgBoxPanel*>(mgr.FindPanel(EngineUI::MsgBoxPanel)) != nullptr;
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
    UIMgr* mgr = UIMgr::S();
    if (!mgr) return;
    m_Waiting.push_back(box);
    if (!m_NextPosted && !BoxOpen(*mgr)) ShowNext();
}

void MsgBox::ShowNext() {
    m_NextPosted = false;
    UIMgr* mgr = UIMgr::S();
    if (!mgr) return;
    // A box whose open fails (no registration) is dropped with the manager's error; the next one tries.
    while (!m_Waiting.empty() && !BoxOpen(*mgr)) {
        MsgBoxBuilder box = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        Open(box);
    }
}

void MsgBox::Open(const MsgBoxBuilder& box) {
    UIMgr::S()->OpenTopPanel(EngineUI::MsgBoxPanel, UIMgr::PanelCallback([box](AbstractPanel* opened) {
                                 if (auto* panel = dynamic_cast<MsgBoxPanel*>(opened)) box.ApplyTo(*panel);
                             }));
}

void MsgBox::OnBoxClosed() {
    if (m_Waiting.empty() || m_NextPosted) return;
    Timer* timer = Timer::S();
    if (!timer) return;
    m_NextPosted = true;
    // Not inside the close: the panel is still on its way into the cache or out of the scene.
    timer->Post2UnStop(Run<int>([](int) {
                           if (MsgBox* front = MsgBox::S()) front->ShowNext();
                       }),
                       0.0f);
}

}  // namespace Velorn
