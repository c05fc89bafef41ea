// ScreenAdjustMgr: whether the screen is normal or tall (IPhoneX: one side at least JudgeVaule
// times the other), worked out from the screen size once per process. A plain singleton.
#pragma once
#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

enum class ScreenType { None = 0, Normal = 1, IPhoneX = 2 };

class ScreenAdjustMgr : public Velorn::TSingleton<ScreenAdjustMgr> {
  public:
    ScreenType m_ScreenType = ScreenType::None;
    // The longer side over the shorter.
    float WedthHeightRatio = 0;
    float JudgeVaule = 2;

    void Init() {}
    ScreenType GetScreenType();
    float GetWedthHeightRatio() const { return WedthHeightRatio; }

  protected:
    friend class Velorn::TSingleton<ScreenAdjustMgr>;
    ScreenAdjustMgr() { Classify(); }

  private:
    void Classify();
};

}  // namespace Halvane::Game
