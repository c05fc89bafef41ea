// SkipGuidePanel: the skip offer of a guide: a skip button with a pulsing caption over a background
// button. Opened by SkipGuideCommand on the Top layer; its pulse lasts until the panel goes.
#pragma once
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_panel.h"

namespace Halvane::Game {

class SkipGuidePanel : public Velorn::AbstractPanel {
  public:
    // Set on the template.
    engine::Ref<engine::RectTransform> m_SkipButton;
    engine::Ref<engine::Text> m_Text0;

  protected:
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;

  private:
    engine::tween::TweenPtr m_Pulse;
};

}  // namespace Halvane::Game
