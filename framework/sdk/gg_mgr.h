// GgMgr: the first-day level and rewarded-video milestones, "Pass_Level_10", the first week's daily
// ad-value events and the withdrawal events, a component singleton on "[SDK]/GgMgr" for the
// process. The remote configuration starts it with the threshold texts; the game reports each
// level before it rises. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"
#include "framework/sdk/threshold_table.h"

namespace Velorn {

class GgMgr : public TMonoSingleton<GgMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[SDK]/GgMgr";
    static constexpr const char* FIRST_START_DAY_KEY = "gg_first_start_day";
    static constexpr const char* FIRST_START_DAY_HOURS_KEY = "gg_first_start_day_hours";
    static constexpr const char* PASS_DAY_KEY = "gg_pass_day";
    static constexpr const char* IPU_FIRSTDAY_KEY = "gg_ipu_firstday";
    static constexpr const char* LEVEL_FIRSTDAY_KEY = "gg_level_firstday";
    static constexpr const char* ALL_LEVEL_COUNT_KEY = "all_level_count";
    static constexpr const char* ECPM_ALL_KEY = "pavix_ecpm_all";

    // Level texts Top40, Top35, Top30, then rewarded-video texts in the same order (the first half
    // are level texts). Once per process; a malformed number throws.
    void Init(const engine::ObjectArray& args);
    // Until the level table is there, a report within the first 24 hours stores and sends nothing.
    void UpdateLevelCount(int level);
    void OnRewardAdsSuccess(int key, const engine::ObjectArray& args);
    void OnWithDrawTaskSuccess(int key, const engine::ObjectArray& args);
    void OnAdECPM(int key, const engine::ObjectArray& args);
    void UpdateDailyEcpm();
    void CustomEventIPU(int index);
    void CustomEventFirstDayLevel(int index);
    void CustomEventAllLevel(int level);
    void FirstDayWithdraw();
    void WithdrawSuccess();
    void ResetDailyData();
    void StartTimeRecord();
    // Whole 24-hour periods since the first start; 9999 when the stored start cannot be read.
    int GetPassDay();
    // Seconds until the first 24 hours end; -1 when the stored end cannot be read.
    int GetPass24Hours();
    void OnGameTimeRecord(int count);

  private:
    bool m_Init = false;
    std::vector<std::string> m_LstAllConfigStringLevel;
    ThresholdTable::Table m_DicConfigByCountryLevel;
    std::vector<std::string> m_LstAllConfigStringIPU;
    ThresholdTable::Table m_DicConfigByCountryIPU;
    engine::Connection m_GameplayTimer;
    std::string m_NatvieCountry;
};

}  // namespace Velorn
