#include "framework/sdk/social_mgr.h"

#include "engine/io/player_prefs.h"
#include "framework/core/log.h"
#include "framework/sdk/data_analysis_mgr.h"

namespace Velorn {

void SocialMgr::OpenMarketRatePage() {
    Log::w("OpenMarketRatePage: no social adapter yet, the store page is not opened");
    RecordShowRatePanel();
}

void SocialMgr::RecordShowRatePanel() {
    engine::PlayerPrefs::SetFloat("record_rate_1202", -1.0f);
    engine::PlayerPrefs::Save();
    DataAnalysisMgr::CustomEvent("OpenMarketRatePage", {});
}

}  // namespace Velorn
