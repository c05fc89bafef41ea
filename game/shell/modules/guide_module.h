// GuideModule: starts the tutorial engine once gameplay has begun, when the application
// configuration turns guides on, after naming the game's events and panels that guide cells may use.
#pragma once
#include "framework/core/modules/module.h"

namespace Halvane::Game {

class GuideModule : public Velorn::AbstractModule {
  public:
    void StartGuide();
    // The game's enumerations that EventTrigger and OpenPanelCommand cells may name.
    static void RegisterGuideNames();
    void InitCustomTrigger() {}
    void InitCustomCommand() {}
};

}  // namespace Halvane::Game
