// TestPanel: a developer panel a template may carry, whose button loads the game scene. It has no
// panel identifier, so the panel manager cannot open it by id. Its button acts only while debug
// tools are active (DebugTools).
#pragma once
#include "framework/ui/abstract_panel.h"

namespace Halvane::Game {

class TestPanel : public Velorn::AbstractPanel {
  public:
    // Bound to a button of the template: closes this panel and loads "GameScene" additively.
    void OnStartGameBtnClick();

  protected:
    void OnPanelOpen(const engine::ObjectArray& args) override {}
};

}  // namespace Halvane::Game
