// ClosePanelMask: closes its panel (or hides it with its animation, or runs a listener instead)
// when the player taps outside the panel, but not within the first m_Delay seconds after it
// started, so that the tap that opened the panel cannot close it. Otherwise it ignores taps as
// the framework's tap-outside panel does. A component of a panel's template.
#pragma once
#include "framework/ui/tips/dormant/tips_panel.h"

class ClosePanelMask : public Velorn::TipsPanel {
  public:
    float m_Delay = 1;
    // Game time when it started.
    float time = 0;

    void OnClickEmptyArea() override;

  protected:
    void Start() override;
};
