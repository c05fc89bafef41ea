// GuideMgr: the table-driven tutorial engine, a component singleton for the whole process. The game
// starts it once per run when the application configuration turns guides on.
#pragma once
#include "framework/core/singleton.h"

namespace Velorn {

class GuideMgr : public TMonoSingleton<GuideMgr> {
  public:
    // Starts tracking the guides of the guide table; no guide command or trigger is registered yet,
    // so nothing is tracked.
    void StartGuideTrack();
};

}  // namespace Velorn
