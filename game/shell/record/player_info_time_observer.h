// PlayerInfoTimeObserver: the player record's observer on the one-second clock. It stamps the last
// play time and writes the record at tick 1, at every 60th tick and whenever the clock is paused.
#pragma once
#include "game/shell/time/i_time_observer.h"

namespace Halvane::Game {

class PlayerInfoTimeObserver : public ITimeObserver {
  public:
    int GetTickInterval() override { return 1; }
    int GetTickCount() override { return -1; }
    int GetTotalSeconds() override { return -1; }
    void OnStart() override {}
    void OnTick(int count) override;
    void OnFinished() override {}
    void OnPause() override;
    void OnResume() override {}
    bool ShouldRemoveWhenMapChanged() override { return false; }

  private:
    static void StampAndSave();
};

}  // namespace Halvane::Game
