// PopAdItemBase: one ad prompt waiting for its own cool-down on the one-second clock; when that
// ends it leaves the clock and hands itself to its callback. Made shared: it puts itself on the
// clock.
#pragma once
#include <functional>
#include <memory>

#include "game/shell/ads/ad_type.h"
#include "game/shell/time/i_time_observer.h"

namespace Halvane::Game {

class PopAdItemBase : public ITimeObserver, public std::enable_shared_from_this<PopAdItemBase> {
  public:
    using CDOverCallback = std::function<void(PopAdItemBase* item)>;
    PopAdItemBase(AdType adType, int cdTime, CDOverCallback onCDTimeOver)
        : m_CDTime(cdTime), m_AdType(adType), m_OnCDTimeOverCallback(std::move(onCDTimeOver)) {}

    void StartCDTimeCounter(int start);
    void AddToTimeObservers();
    virtual void OnCDTimeOver();
    // Sends OnShowPopAdUI with the item's type.
    virtual void ShowADUI();
    void SetTotalCDTime(int seconds) { m_CDTime = seconds; }
    AdType adType() const { return m_AdType; }

    int GetTickInterval() override { return 1; }
    int GetTickCount() override { return m_TickCount; }
    int GetTotalSeconds() override { return m_CDTime; }
    void OnStart() override {}
    void OnTick(int count) override { m_TickCount += 1; }
    void OnFinished() override;
    void OnPause() override {}
    void OnResume() override {}
    bool ShouldRemoveWhenMapChanged() override { return false; }

  protected:
    int m_TickCount = 0;
    int m_CDTime = 0;
    AdType m_AdType;
    CDOverCallback m_OnCDTimeOverCallback;
};

}  // namespace Halvane::Game
