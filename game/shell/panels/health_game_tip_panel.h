// HealthGameTipPanel: a healthy-gaming notice that closes itself three seconds of real time after
// it opens; what it says is set in its template.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_anim_panel.h"
#include "game/shell/panels/one_shot_timer.h"

namespace Halvane::Game {

class HealthGameTipPanel : public Velorn::AbstractAnimPanel {
  public:
    static constexpr float kShowSeconds = 3;

    engine::Ref<engine::Text> m_Txt1;
    engine::Ref<engine::Text> m_Txt2;
    engine::Ref<engine::Image> m_img;

    // Closes the panel kShowSeconds from now.
    void CloseSelf();

  protected:
    void OnPanelOpen(const engine::ObjectArray& args) override;
    // The pending close goes with the panel.
    void OnClose() override;

  private:
    void OnTimeUp(int count);
    OneShotTimer m_CloseTimer;
};

}  // namespace Halvane::Game
