// ITimeObserver: an object ticked by the game's one-second clock (TimeUpdateMgr), with an optional
// countdown that ends it and the application's pause and resume notices.
#pragma once

namespace Halvane::Game {

class ITimeObserver {
  public:
    virtual ~ITimeObserver() = default;
    // Ticked on every count divisible by this; -1 divides every count, 0 never ticks.
    virtual int GetTickInterval() = 0;
    // How far the observer's own countdown has run.
    virtual int GetTickCount() = 0;
    // The countdown's length; negative: no end.
    virtual int GetTotalSeconds() = 0;
    virtual void OnStart() = 0;
    virtual void OnTick(int count) = 0;
    // Once, when the countdown has ended, just before the observer leaves the clock.
    virtual void OnFinished() = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual bool ShouldRemoveWhenMapChanged() = 0;
};

}  // namespace Halvane::Game
