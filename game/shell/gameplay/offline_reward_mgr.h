// OfflineRewardMgr: the reward for the time away since the last play, recomputed when the clock
// takes it on and at every resume. A plain singleton on the one-second clock; its default strategy
// grants nothing.
#pragma once
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "framework/core/singletons/singleton.h"
#include "game/shell/time/i_time_observer.h"

namespace Halvane::Game {

class IOfflineRewardStrategy {
  public:
    virtual ~IOfflineRewardStrategy() = default;
    virtual double GetReward(double offlineSeconds) = 0;
};

class OfflineRewardDefaultStrategy : public IOfflineRewardStrategy {
  public:
    double GetReward(double offlineSeconds) override;
    double GetOfflineIncomePerSec() { return 0; }
    double m_MaxOfflineTime = 7200;
};

// The clock holds its observers shared; the singleton lends it a non-owning handle to itself.
class OfflineRewardMgr : public Velorn::TSingleton<OfflineRewardMgr>, public ITimeObserver {
  public:
    OfflineRewardMgr();
    void Init();
    void CheckLoginOfflineReward();
    void ClaimOfflineReward(double offlineSeconds, int minOfflineSeconds);
    double GetOfflineSeconds(const std::string& lastPlayTime);
    // "0": now; otherwise 1970-01-01 00:00 plus the text's whole seconds (0 for text that is no number
    // or no moment of the calendar).
    engine::DateTime GetLastPlayDate(const std::string& lastPlayTime);
    IOfflineRewardStrategy* OfflineReawrdStargegy() const { return m_OfflineRewardStargegy.get(); }
    void OfflineReawrdStargegy(std::shared_ptr<IOfflineRewardStrategy> strategy) {
        m_OfflineRewardStargegy = std::move(strategy);
    }

    int GetTickInterval() override { return 1; }
    int GetTickCount() override { return -1; }
    int GetTotalSeconds() override { return -1; }
    void OnStart() override { CheckLoginOfflineReward(); }
    void OnTick(int count) override {}
    void OnFinished() override {}
    void OnPause() override {}
    void OnResume() override { CheckLoginOfflineReward(); }
    bool ShouldRemoveWhenMapChanged() override { return false; }
    void RegisterEvents() {}
    void UnregisterEvents() {}
    void HandleEvent() {}

  private:
    std::shared_ptr<IOfflineRewardStrategy> m_OfflineRewardStargegy;
};

}  // namespace Halvane::Game
