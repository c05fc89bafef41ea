// WoodMainPanel: the mode's heads-up display, a component of the mode's scene beside the board (not
// a panel of the panel manager). Its scene shows the loading cover; the board controller hides it
// first thing at its start, sets the display up once the board exists, and makes
// the prop buttons usable or not as its states change.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class WoodMainPanel : public engine::Component {
  public:
    // Scene-set: the loading cover.
    engine::Ref<engine::GameObject> m_LoadImg;
    // Set by Init: the per-frame work of the display runs from then on.
    bool isCanUpdate = false;

    void CloseLoadImg();
    void Init();
    // The use and cancel buttons of the props take taps (true) or not.
    void ShowButtons(bool isShow);
    bool buttonsShown() const { return m_ButtonsShown; }

  private:
    bool m_ButtonsShown = true;
};
