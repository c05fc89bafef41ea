// StartProcessModule: the game's start process on the game manager: the five start nodes in order.
#pragma once
#include "framework/core/modules/start_process.h"

namespace Halvane::Game {

class StartProcessModule : public Velorn::AbstractStartProcess {
  protected:
    void InitExechuteContainer() override;
};

}  // namespace Halvane::Game
