// ExitPanel: asks before the application quits. While it is open the banner ad is hidden and the
// framework's mask lies just below it; the back key closes it.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "framework/ui/abstract_panel.h"

namespace Velorn {

class ExitPanel : public AbstractPanel {
  public:
    engine::Ref<engine::Button> m_OkButton;
    engine::Ref<engine::Button> m_CancelButton;

  protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;
    BackKeyCodeResult OnBackKeyDown() override;

  private:
    void OnClickOk();
    void OnClickCancel();
};

}  // namespace Velorn
