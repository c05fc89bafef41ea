// SuccessPanel: follows every won or skipped small game. While it is open the banner gives way to a
// medium rectangle; its continue button leads to the level's next small game or, once all are
// passed, to the next chat level. Single instance, not cached.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/run.h"
#include "framework/ui/abstract_anim_panel.h"

namespace Halvane::Game {

class SuccessPanel : public Velorn::AbstractAnimPanel {
  public:
    engine::Ref<engine::Button> m_ContinueBtn;

    void OnContinueBtnClick();
    // The background offer for the chat level just won and the small games passed in it, when
    // Data/BackgroundData holds one; `callback` runs when the player takes the background.
    void OpenBackgroundPanel(const Velorn::Run<>& callback);
    void LookRewardADCallBack(bool rewarded);
    void LookInterADCallBackMethod();

  protected:
    void OnUIInit() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;

  private:
    void OnContinueAction();
};

// The template, at the loose-file path of the registration "GamePanels/SuccessPanel/SuccessPanel".
void RegisterSuccessPanelTemplate();

}  // namespace Halvane::Game
