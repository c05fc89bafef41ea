// TaichiMgr: the daily ad-value milestones, a component singleton on "[SDK]/TaichiMgr" for the
// process. It sums today's eCPM values (OnAdECPM) and sends the next of five milestone events as
// the sum reaches its threshold (per language, from the remote configuration), and sends
// "Total_Ads_Revenue_001" each time the paid impressions' revenue reaches one cent. The day state
// lives in the preferences and rolls over every 24 hours after the first start. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"
#include "framework/sdk/threshold_table.h"

namespace Velorn {

class TaichiMgr : public TMonoSingleton<TaichiMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[SDK]/TaichiMgr";
    static constexpr const char* FIRST_START_DAY_KEY = "taichi_first_start_day";
    static constexpr const char* PASS_DAY_KEY = "taichi_pass_day";
    static constexpr const char* ECPM_TODAY_KEY = "taichi_ecpm_today";
    static constexpr const char* ECPM_INDEX_KEY = "taichi_ecpm_index";
    static constexpr const char* REVENUE_TOTAL_KEY = "taichi_revenue_total_new";

    // The five threshold texts, Top50 to Top10. Once per process; a malformed number throws.
    void Init25(const engine::ObjectArray& args);
    void OnAdECPM(int key, const engine::ObjectArray& args);
    void CustomEvent(int index, int _ecpm);
    // One paid impression's revenue in USD.
    void CustomEvent30(double _revenue);
    void ResetDailyData();
    void StartTimeRecord();
    int GetPassDay();
    void OnGameTimeRecord(int count);

    bool isInit() const { return m_Init; }

  private:
    bool m_Init = false;
    std::vector<std::string> m_LstAllConfigString;
    ThresholdTable::Table m_DicConfigByCountry;
    engine::Connection m_GameplayTimer;
    std::string m_NatvieCountry;
};

}  // namespace Velorn
