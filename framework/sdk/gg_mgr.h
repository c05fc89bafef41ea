// GgMgr: the first-day level and ad-value milestones, a component singleton on "[SDK]/GgMgr". The
// game reports each level before it rises.
#pragma once
#include "framework/core/singleton.h"

namespace Velorn {

class GgMgr : public TMonoSingleton<GgMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[SDK]/GgMgr";

    // The milestone tables come with the remote configuration; until they are there a report is
    // only logged: it stores and sends nothing.
    void UpdateLevelCount(int level);
};

}  // namespace Velorn
