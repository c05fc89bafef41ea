// PopAdMgr: offers ad prompts at paced intervals. A woken item counts its own cool-down on the
// one-second clock and then waits in a queue; each frame the first queued item shows once the shared
// cool-down has passed and fewer than the most pop ads are out. A plain singleton; main thread only.
#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "framework/core/singletons/singleton.h"
#include "game/shell/ads/pop_ad_item_base.h"

namespace Halvane::Game {

class PopAdMgr : public Velorn::TSingleton<PopAdMgr> {
  public:
    void Init() {}
    void AwakePopAd(AdType t, int cdtime);
    void OnSelfCDOver(PopAdItemBase* item);
    // Every frame once the game world has started, on scaled game time.
    void Update();
    void CompleteAdPop() { --m_NowPopAdCount; }

    size_t runningCount() const { return m_RunningSelfCDADList.size(); }
    size_t queuedCount() const { return m_WaitSharedCDADQueue.size(); }
    int nowPopAdCount() const { return m_NowPopAdCount; }
    float sharedCDTimeCounter() const { return m_SharedCDTimeCounter; }

  private:
    float m_SharedCDTime = 5;
    float m_SharedCDTimeCounter = 0;
    int m_MaxShowAdCount = 2;
    int m_NowPopAdCount = 0;
    std::vector<std::shared_ptr<PopAdItemBase>> m_RunningSelfCDADList;
    std::deque<std::shared_ptr<PopAdItemBase>> m_WaitSharedCDADQueue;
};

}  // namespace Halvane::Game
