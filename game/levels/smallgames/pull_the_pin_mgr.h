// PullThePin_Mgr: the counters of a pull-the-pin game, shared by every component of its scene. A
// plain singleton that outlives scene reloads; the bottle clears it when a scene's objects are made,
// so each load starts from zero.
#pragma once
#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class PullThePin_Mgr : public Velorn::TSingleton<PullThePin_Mgr> {
  public:
    int ballNumMax = 0;         // balls made by the scene's spawners
    int ballInBottle = 0;       // coloured balls that entered the bottle
    int ballOutBottle = 0;      // grey balls that entered the bottle
    int ballTouchedBottle = 0;  // balls accounted for (in the bottle or fallen out of the world)
    int ballColor = 0;          // coloured balls still in play outside the bottle
    bool isWin = false;         // the win has been reported for this load
    // The loss has been asked for in this load: every later failing check would ask the panel to
    // reload a scene that is already on its way out.
    bool isLose = false;

    // Nearly every ball in the bottle coloured wins (at most three may be missing); otherwise a grey
    // ball in the bottle, or no coloured ball left outside it, loses.
    void CheckWin();
    void Win();
    void Lose();
    void Init();
};

}  // namespace Halvane::Game
