// IOSSocialAdapter: the social services on iOS: the platform's game service for the leaderboard
// (boards found in the social adapter table) and achievements, once the local player has signed
// in, and the store's app page of the configured iOS app id. Nothing is shared, no store page is
// opened. Not made by this game. Main thread only.
#pragma once
#include <memory>

#include "framework/sdk/i_social_adapter.h"

namespace Velorn {

class IOSSocialAdapter : public AbstractSocialAdapter {
  public:
    bool supportShare2Social() override { return true; }
    void ShowLeaderboardUI() override;
    // The leaderboard id names a row of the social adapter table whose Param1 is the service's board.
    void ReportScore(const std::string& leaderboard, int64_t score) override;
    void ShowAchievmentsUI() override;
    void ReportAchievementsUI(const std::string& achievementID, double progress) override;
    // "itms-apps://apps.apple.com/app/id" and the configured iOS app id.
    std::string GetMarketDetailPageURL() override;

    void OnAuthenticatedEvent(bool state);
    bool isAuthenticated() const { return m_IsAuthenticated; }

  protected:
    // False without a local player; otherwise asks the player to sign in and answers true.
    bool DoAdapterInit(SDKConfig* config, SDKAdapterConfig* adapterConfig) override;

  private:
    bool m_IsAuthenticated = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Velorn
