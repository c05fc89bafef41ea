// PersistentlyAdEffectHandler: an ad effect that lasts a number of seconds on the one-second clock
// and survives a restart through two preferences (its start time and its total time). Another ad
// while it runs extends its total. Made shared (make_shared): it puts itself on the clock.
#pragma once
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "game/shell/ads/i_ad_effect_handler.h"
#include "game/shell/time/i_time_observer.h"

namespace Halvane::Game {

class PersistentlyAdEffectHandler : public IAdEffectHandler,
                                    public ITimeObserver,
                                    public std::enable_shared_from_this<PersistentlyAdEffectHandler> {
  public:
    explicit PersistentlyAdEffectHandler(AdType adType) : m_AdType(adType) {}

    void Init();
    // The keys become the handler's full class name followed by "StartTimeKey" and "TotalTimeKey".
    void ResetKey();
    // Continues a saved effect with the time elapsed since its start; clears one that has run out.
    void StartAdEffectBySavedData();
    // One ad watched: starts the effect, or adds one ad's seconds to its total (never less than
    // before; at most the larger of Define::AD_MAX_TIME and one ad's seconds).
    void Handle(const engine::ObjectArray& args) override;
    virtual void StartAdEffect();
    virtual void EndAdEffect();
    void SetLeftTime();

    AdType GetAdType() override { return m_AdType; }
    float GetLeftTime() override { return static_cast<float>(m_AdEffectLeftTime); }
    int leftTime() const { return m_AdEffectLeftTime; }
    bool GetIsShowAd() const { return m_IsInAdEffect; }
    int adEffectTime() const { return m_AdEffectTime; }
    const std::string& startTimeKey() const { return m_AdEffectStartTimeKey; }
    const std::string& totalTimeKey() const { return m_AdEffectTotalTimeKey; }

    int GetTickInterval() override { return 1; }
    int GetTickCount() override { return m_CurTickCount; }
    int GetTotalSeconds() override { return m_AdEffectTime; }
    void OnStart() override {}
    void OnTick(int count) override;
    void OnFinished() override { EndAdEffect(); }
    void OnPause() override {}
    void OnResume() override {}
    bool ShouldRemoveWhenMapChanged() override { return false; }

  protected:
    AdType m_AdType;
    int m_CurTickCount = 0;
    int m_PerAddTime = 10;
    int m_AdEffectTime = 0;
    int m_AdEffectLeftTime = 0;
    engine::DateTime m_AdEffectStartTime;
    std::string m_AdEffectStartTimeKey = "AdEffectStartTimeKey";
    std::string m_AdEffectTotalTimeKey = "m_AdEffectTotalTimeKey";
    bool m_IsInAdEffect = false;

  private:
    void ClearSavedEffect();
};

// Double income for half an hour per ad.
class DoubleIncomeAdHandler : public PersistentlyAdEffectHandler {
  public:
    DoubleIncomeAdHandler() : PersistentlyAdEffectHandler(AdType::DoubleIncome) { m_PerAddTime = 1800; }
    void StartAdEffect() override;
    void EndAdEffect() override;
};

}  // namespace Halvane::Game
