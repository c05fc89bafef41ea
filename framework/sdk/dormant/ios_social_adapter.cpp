#include "framework/sdk/dormant/ios_social_adapter.h"

#include <memory>

#include "framework/core/log/log.h"
#include "framework/core/format/string_format.h"
#include "framework/tables/sdk_config.h"
#include "framework/tables/td_social_adapter_table.h"
#include "platform/social/game_service.h"

namespace Velorn {

using platform::GameService;

bool IOSSocialAdapter::DoAdapterInit(SDKConfig* config, SDKAdapterConfig* adapterConfig) {
    if (!GameService::HasLocalUser()) return false;
    // The answer comes later; an adapter dropped meanwhile must not be called.
    std::weak_ptr<bool> alive = m_Alive;
    GameService::Authenticate([this, alive](bool state) {
        if (!alive.expired()) OnAuthenticatedEvent(state);
    });
    if (GameService::IsAuthenticated()) m_IsAuthenticated = true;
    return true;
}

void IOSSocialAdapter::OnAuthenticatedEvent(bool state) {
    m_IsAuthenticated = GameService::IsAuthenticated();
    Log::i("[GameCenter]OnAuthenticatedEvent:{0} Auth:{1}", state, m_IsAuthenticated);
}

void IOSSocialAdapter::ShowLeaderboardUI() {
    if (!m_IsAuthenticated) {
        Log::i("GameCenter Not Auth Now.");
        return;
    }
    GameService::ShowLeaderboardUI();
}

void IOSSocialAdapter::ReportScore(const std::string& leaderboard, int64_t score) {
    if (!m_IsAuthenticated) return;
    if (leaderboard.empty()) {
        Log::e("Invalid Leaderboard.");
        return;
    }
    TDSocialAdapterTable::RowPtr row = TDSocialAdapterTable::GetData(leaderboard);
    if (!row) {
        Log::w("Not Find Leaderboard Data:{0}", leaderboard);
        return;
    }
    if (row->param1().empty()) {
        Log::w("Invalid GameCenter leaderboard Config");
        return;
    }
    GameService::ReportScore(score, std::string(row->param1()),
                             [](bool result) { Log::i("[GameCenter]OnReportScoreEvent:{0}", result); });
}

void IOSSocialAdapter::ShowAchievmentsUI() {
    if (m_IsAuthenticated) GameService::ShowAchievementsUI();
}

void IOSSocialAdapter::ReportAchievementsUI(const std::string& achievementID, double progress) {
    if (!m_IsAuthenticated) return;
    GameService::ReportProgress(achievementID, progress, [](bool result) {
        Log::i("[GameCenter]OnReportAchievementsEvent:{0}", result);
    });
}

std::string IOSSocialAdapter::GetMarketDetailPageURL() {
    SDKConfig* config = SDKConfig::S();
    return Format("itms-apps://apps.apple.com/app/id{0}", config ? config->iosAppID : std::string());
}

}  // namespace Velorn
