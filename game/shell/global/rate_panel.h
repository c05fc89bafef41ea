// RatePanel: a five-star rating over the framework's mask. A star lights itself and every star
// before it; four or five stars send the player to the store's rating page. Any choice, the close
// button and the back key hide the panel with its animation, after which it closes.
#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/ui/abstract_anim_panel.h"

class RatePanel : public Velorn::AbstractAnimPanel {
  public:
    // The stars, in order.
    std::vector<engine::Ref<engine::Toggle>> m_StarToggles;
    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::Text> m_DescribText;
    engine::Ref<engine::Text> m_RateTipText;
    engine::Ref<engine::Button> m_CloseBtn;

    // The player chose the star `index` (0-based). The stars before it light without running their
    // own handlers, so that one choice is reported once.
    void ShowStar(int index);

  protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelHideComplete() override;
    Velorn::BackKeyCodeResult OnBackKeyDown() override;
};
