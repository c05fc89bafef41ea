// ABTestModule: waits for the A/B test values before the start process goes on; the A/B check
// answers in its first step, so the module is done as soon as it is added. AbTestActor is an empty
// actor class that nothing creates.
#pragma once
#include "framework/core/modules/module.h"

namespace Halvane::Game {

class ABTestModule : public Velorn::AbstractModule {
  public:
    static constexpr const char* FIRST_INSTALL_KEY = "IsFirstInstall";

    bool isABLoadFinish() const { return m_IsABLoadFinish; }
    // Whether the preference "IsFirstInstall" (default 1) is 1; nothing writes it.
    static bool IsFirstInstall();

  protected:
    void OnComAwake() override;

  private:
    void OnABLoadFinish(bool success);

    bool m_IsABLoadFinish = false;
    // Kept for a bound on the wait that no code applies.
    int m_WaitLoadMaxSec = 3;
    int m_TimerId = -1;
};

class AbTestActor {};

}  // namespace Halvane::Game
