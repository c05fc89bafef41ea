// TipsPanel: closes its panel when the player taps outside it, while the panel is open. It does
// nothing for a tap in the frame of a panel re-sort or of the panel's own open, and (by default)
// while another panel lies on top. A listener, when set, runs instead of the closing.
// A component of a panel's template, on the panel's object or below it.
#pragma once
#include "engine/core/object.h"
#include "framework/core/events/run.h"
#include "framework/ui/tips/dormant/tips_behaviour.h"

namespace Velorn {

class AbstractPanel;

class TipsPanel : public TipsBehaviour {
  public:
    // The panel on the same object when left empty.
    engine::Ref<AbstractPanel> m_Panel;
    bool m_CheckOnlyTop = true;
    // Hide the panel with its show-and-hide animation instead of closing it.
    bool m_UseAnimHide = false;

    void SetOnClickEmptyListener(const Run<>& l) { m_Listener = l; }
    int panelEventFrame() const { return m_PanelEventFrame; }

    void OnClickEmptyArea() override;

  protected:
    void Awake() override;

  private:
    void OnPanelUpdate(int key, const engine::ObjectArray& param);
    void OnPanelViewEvent(int key, const engine::ObjectArray& payload);

    Run<> m_Listener;
    int m_PanelEventFrame = -1;
};

}  // namespace Velorn
