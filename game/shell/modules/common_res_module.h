// CommonResModule: the resources every panel shares: the sound buttons' default click sound (from
// the constant table) and whatever waits on the resource holder's loader, loaded at once.
#pragma once
#include "framework/core/modules/module.h"

namespace Halvane::Game {

class CommonResModule : public Velorn::AbstractModule {
  protected:
    void OnComAwake() override { HolderCommondAudio(); }

  private:
    static void HolderCommondAudio();
};

}  // namespace Halvane::Game
