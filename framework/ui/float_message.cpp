#include "framework/ui/float_message.h"

#include "framework/ui/float_message_panel.h"
#include "framework/ui/ui_id.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

void FloatMessage::ShowMsg(const std::optional<std::string>& msg) {
    ShowOn(UIIDOf(EngineUI::FloatMessagePanel), msg);
}

void FloatMessage::ShowLightMsg(const std::optional<std::string>& msg) {
    ShowOn(UIIDOf(EngineUI::LightMessagePanel), msg);
}

void FloatMessage::ShowOn(int uiID, const std::optional<std::string>& msg) {
    UIMgr* mgr = UIMgr::TryS();
    if (!mgr) return;
    // A panel opened earlier in this frame is found too, so a second message does not open it again.
    if (auto* panel = dynamic_cast<FloatMessagePanel*>(mgr->FindPanel(uiID))) {
        panel->ShowMsg(msg);
        return;
    }
    mgr->OpenPanel(uiID, UIMgr::PanelCallback([msg](AbstractPanel* opened) {
                       if (auto* panel = dynamic_cast<FloatMessagePanel*>(opened)) panel->ShowMsg(msg);
                   }));
}

}  // namespace Velorn
