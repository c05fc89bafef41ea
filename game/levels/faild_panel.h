// FaildPanel: follows a lost chat level. It reports the loss and offers to skip the level (for a
// rewarded video, free at level 1), which counts the level as won and goes on to its small games or
// the next chat level, or to try the same level again. Opened on top by the chat level panel's
// ending; closes itself on either choice.
#pragma once
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/selectable.h"
#include "framework/ui/abstract_anim_panel.h"

namespace Halvane::Game {

class FaildPanel : public Velorn::AbstractAnimPanel {
  public:
    // Set in the template.
    engine::Ref<engine::Button> m_ContinueBtn;
    engine::Ref<engine::Button> m_AgainBtn;
    engine::RoutineHandle m_DelayHandle;

    // Closes the panel and replays the level.
    void OnAgainBtnClick();
    // The skip: the level counts as passed and the game goes on after it.
    void LookRewardADCallBackMethod(bool result);
    void LookInterADCallBackMethod(bool result) { OnAgainBtnClick(); }
    void LookRewardADCallBack(bool result) { OnAgainBtnClick(); }

  protected:
    void OnUIInit() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;

  private:
    engine::RoutineHandle AgainBtnDelayShow();
    void OnContinueBtnPressed();
    void OnAgainBtnPressed();
};

void RegisterFaildPanelTemplate();

}  // namespace Halvane::Game
