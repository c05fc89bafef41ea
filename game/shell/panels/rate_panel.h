// RatePanel: the game's panel on the framework's rate-panel template, opened by the platform's
// rating request: five stars over the framework's mask. Choosing a star lights it and those before
// it, marks the player as asked ("HasRate") and, 0.3 s of real time later, opens the store's rating
// page for five stars and closes the panel. Only the last choice within that time counts.
#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/ui/abstract_panel.h"
#include "game/shell/panels/one_shot_timer.h"

namespace Halvane::Game {

class RatePanel : public Velorn::AbstractPanel {
  public:
    static constexpr float kCloseDelay = 0.3f;

    std::vector<engine::Ref<engine::Toggle>> m_StarToggles;
    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::Text> m_DescribeLabel;
    // The last star chosen, 0-based.
    int m_StarIndex = 0;
    // The panel has closed itself.
    bool IsClose = false;

    void ShowStar(int index);
    // For a submit button: four or five stars open the store's rating page.
    void OnSubmitButtonClick();

  protected:
    void OnUIInit() override;
    void OnOpen() override;
    // The pending close goes with the panel, so that it never reaches a panel that is gone.
    void OnClose() override;

  private:
    void OnCloseTimer(int count);
    OneShotTimer m_CloseTimer;
};

}  // namespace Halvane::Game
