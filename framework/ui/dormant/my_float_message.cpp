/*
 * Hands the message to the panel if it is already open, otherwise opens it and delivers on
 * completion; without a UI manager the message is dropped.
 */
#include "framework/ui/dormant/my_float_message.h"

#include "framework/ui/my_float_message_panel.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

void MyFloatMessage::ShowMsg(const std::optional<std::string>& msg) {
    UIMgr* mgr = UIMgr::TryS();
    if (!mgr) return;
    if (auto* panel = dynamic_cast<::MyFloatMessagePanel*>(mgr->FindPanel(MyFloatMessagePanelUIID))) {
        panel->ShowMsg(msg);
        return;
    }
    // The callback holds its own copy of the message.
    mgr->OpenTopPanel(MyFloatMessagePanelUIID, UIMgr::PanelCallback([msg](AbstractPanel* opened) {
                          if (auto* panel = dynamic_cast<::MyFloatMessagePanel*>(opened)) panel->ShowMsg(msg);
                      }));
}

}  // namespace Velorn
