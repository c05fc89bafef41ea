// LogOutConfirmPanel: asks before the log-out. Confirming wipes the preference store and the saved
// player record and quits, so that the next start begins as a new install does.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "framework/ui/abstract_anim_panel.h"

namespace Halvane::Game {

class LogOutConfirmPanel : public Velorn::AbstractAnimPanel {
  public:
    engine::Ref<engine::Button> m_ConfirmBtn;
    engine::Ref<engine::Button> m_CancelBtn;

    void OnConfirmBtnClick();
    void OnCancelBtnClick() { CloseSelfPanel(); }

  protected:
    void OnUIInit() override;
};

}  // namespace Halvane::Game
