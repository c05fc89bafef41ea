// UIDataModule: the game's panel registrations. The logo panel is registered on its own before
// anything else (RegisterStaticPanel); adding the module registers every other panel, in the order
// of the table, with the asset-bundle mode each group of rows is registered in.
#pragma once
#include "framework/core/modules/module.h"

namespace Halvane::Game {

class UIDataModule : public Velorn::AbstractModule {
  public:
    // Panels and pages load from "Resources/UI/Panels/{0}" in loose-file mode.
    static void InitUIPath();
    static void RegisterStaticPanel();

  protected:
    void OnComAwake() override;

  private:
    static void RegisterAllPanel();
};

}  // namespace Halvane::Game
