// CustomPopopMeau: the expandable menu whose every child of m_ContextRoot is a sub-button, wired
// by its template; no labels and no arrow.
#pragma once
#include "framework/ui/menu/dormant/popup_menu_base.h"

namespace Velorn {

class CustomPopopMeau : public PopupMenuBase {
  protected:
    float FirstOffset() const override { return 4; }
    // Every child counts before the menu closes itself.
    void Awake() override;
};

}  // namespace Velorn
