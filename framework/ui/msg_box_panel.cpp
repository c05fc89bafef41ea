/*
 * Applies the message box's values to the template's parts and routes its buttons to the
 * listeners. Parts missing from the template are skipped, so a reduced template still works. The
 * style decides which parts are active, while texts are written even to hidden ones.
 */
#include "framework/ui/msg_box_panel.h"

namespace Velorn {

namespace {
constexpr const char* kDefaultOkTitle = "OK";
constexpr const char* kDefaultCancelTitle = "Cancel";

void SetActive(const engine::Component* part, bool active) {
    if (part) part->gameObject()->SetActive(active);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

void MsgBoxPanel::OnUIInit() {
    if (engine::Button* cancel = m_CancelButton.get())
        cancel->onClick += engine::Bind(this, &MsgBoxPanel::OnCloseButtonClick);
    if (engine::Button* ok = m_OkButton.get())
        ok->onClick += engine::Bind(this, &MsgBoxPanel::OnOkButtonClick);
    // The centre button shares the OK handler, so a one-button box reports through the OK
    // listener.
    if (engine::Button* center = m_CenterButton.get())
        center->onClick += engine::Bind(this, &MsgBoxPanel::OnOkButtonClick);
}

void MsgBoxPanel::OnClose() {
    // A cached panel would otherwise hold on to whatever the listeners captured until its next
    // use.
    m_OkListener = nullptr;
    m_CancelListener = nullptr;
}

void MsgBoxPanel::uiStyle(MsgBoxUIStyle value) {
    if (value == m_UIStyle) return;
    m_UIStyle = value;
    UpdateStyle();
}

void MsgBoxPanel::UpdateStyle() {
    SetActive(m_Title.get(), CheckEnable(MsgBoxUIStyle::ShowTitle));
    SetActive(m_Context.get(), CheckEnable(MsgBoxUIStyle::ShowContext));
    bool two = CheckEnable(MsgBoxUIStyle::ShowTwoButton);
    SetActive(m_OkButton.get(), two);
    SetActive(m_CancelButton.get(), two);
    // Two buttons win over one: a style with both bits (4 + 8 = 12) hides the centre button. Style
    // 11 (1 + 2 + 8) shows title, text, OK and Cancel.
    SetActive(m_CenterButton.get(), !two && CheckEnable(MsgBoxUIStyle::ShowOneButton));
}

void MsgBoxPanel::title(const std::string& value) {
    SetText(m_Title.get(), value);
}

void MsgBoxPanel::context(const std::string& value) {
    SetText(m_Context.get(), value);
}

void MsgBoxPanel::okButtonTitle(const std::string& value) {
    // Both captions are written because either button may be the one shown, whatever order style
    // and titles are set in.
    std::string shown = value.empty() ? kDefaultOkTitle : value;
    SetText(m_OkButtonText.get(), shown);
    SetText(m_CenterButtonText.get(), shown);
}

void MsgBoxPanel::cancelButtonTitle(const std::string& value) {
    SetText(m_CancelButtonText.get(), value.empty() ? std::string(kDefaultCancelTitle) : value);
}

void MsgBoxPanel::OnOkButtonClick() {
    // The listener has to run before the close, which clears it.
    if (m_OkListener) m_OkListener();
    CloseSelfPanel();
}

void MsgBoxPanel::OnCloseButtonClick() {
    if (m_CancelListener) m_CancelListener();
    CloseSelfPanel();
}

}  // namespace Velorn
