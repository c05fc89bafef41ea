/*
 * Wires the ok button to quitting and the cancel button and back key to closing the panel, with
 * paired banner events sent on open and close.
 */
#include "framework/ui/panels/exit_panel.h"

#include "engine/io/application.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/ui/ui_id.h"

namespace Velorn {

void ExitPanel::OnUIInit() {
    if (engine::Button* ok = m_OkButton.get()) ok->onClick += engine::Bind(this, &ExitPanel::OnClickOk);
    if (engine::Button* cancel = m_CancelButton.get())
        cancel->onClick += engine::Bind(this, &ExitPanel::OnClickCancel);
}

void ExitPanel::OnClickOk() {
    engine::Application::Quit();
}

void ExitPanel::OnClickCancel() {
    CloseSelfPanel();
}

void ExitPanel::OnOpen() {
    SendEvent(EngineEventID::OnNeedHideBanner);
}

void ExitPanel::OnClose() {
    SendEvent(EngineEventID::OnNeedShowBanner);
}

void ExitPanel::OnPanelOpen(const engine::ObjectArray& args) {
    // The offset of -1 sorts the mask one step below this panel.
    OpenDependPanel(EngineUI::MaskPanel, -1);
}

BackKeyCodeResult ExitPanel::OnBackKeyDown() {
    CloseSelfPanel();
    // Reports the key as handled and blocks it from going further.
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

}  // namespace Velorn
