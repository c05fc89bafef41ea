// GuideModule: starts the tutorial engine once gameplay has begun, when the application
// configuration turns guides on.
#pragma once
#include "framework/core/module.h"

namespace Halvane::Game {

class GuideModule : public Velorn::AbstractModule {
  public:
    void StartGuide();
    void InitCustomTrigger() {}
    void InitCustomCommand() {}
};

}  // namespace Halvane::Game
