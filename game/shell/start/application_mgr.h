// The game's application root, on "[App]/ApplicationMgr": fixes the frame rate and starts the
// outside libraries, keeps the screen awake, and starts the game.
#pragma once
#include "framework/application/application_mgr.h"

namespace Halvane::Game {

class ApplicationMgr : public Velorn::AbstractApplicationMgr<ApplicationMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[App]/ApplicationMgr";
    // Starts the SDK layer; nothing calls it (InitThirdLibConfig starts it instead).
    void InitSDK();

  protected:
    void InitThirdLibConfig() override;
    void InitAppEnvironment() override;
    void StartGame() override;
};

}  // namespace Halvane::Game
