// GetBackgroundPanel: offers one chat background for a rewarded video. Taken, the number goes to
// the player record, and the chat shows the picture from the next chat level panel on. Opened with
// [0] the background number, [1] the callback after it is taken, [2] the callback after the offer
// is declined (either may be missing); the decline shows 3 s after the open.
#pragma once
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/run.h"
#include "framework/ui/abstract_anim_panel.h"

namespace Halvane::Game {

class GetBackgroundPanel : public Velorn::AbstractAnimPanel {
  public:
    // Set in the template.
    engine::Ref<engine::Button> m_ContinueBtn;
    engine::Ref<engine::Button> m_BackBtn;
    engine::Ref<engine::Image> m_BackGroudImg;
    engine::Ref<engine::RectTransform> m_Panel;
    engine::Ref<engine::Image> m_Mask;
    Velorn::Run<> m_ContinueBtnCallBack;
    Velorn::Run<> m_BackBtnCallBack;
    int m_BackgroundNum = 0;
    engine::RoutineHandle m_BackDelayHandle;

    // The reward: the background is the player's, then the panel closes.
    void LookRewardADCallBack(bool result);
    void GetNewBackground();
    void OnContinueClick();
    void OnBackClick();

  protected:
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;

  private:
    engine::RoutineHandle BackBtnDelayShow();
    void OnTakePressed();
};

void RegisterGetBackgroundPanelTemplate();

}  // namespace Halvane::Game
