// AdsMgr: the ad facade over the mediation adapters, a plain singleton. Placements: "Inter0",
// "Reward0", "Banner0", "MRec0"; bidding groups 1 (rewarded video) and 2 (interstitial). No call
// waits for an ad. Until mediation adapters are registered no placement is ready: requests are
// reported and nothing is shown. Main thread only.
#pragma once
#include <string>

#include "framework/core/run.h"
#include "framework/core/singleton.h"

namespace Velorn {

class AdsMgr : public TSingleton<AdsMgr> {
  public:
    void Init();
    // The interstitial spacing text of the remote configuration (four numbers joined by "|").
    void InitRemoteInterCd(const std::string& value);
    // Whether the interstitial pacing allows a show now; always for level -1.
    bool IsTimeShowAble(int level);
    // Whether the adapter holding the placement has an interstitial loaded.
    bool IsInterReady(const std::string& placement);
    void PlayInterAd(const std::string& tag, const Run<bool>& callBack, int level,
                     const std::string& placement);
    void PlayInterAdWithGroup(const std::string& tag, int group, const Run<bool>& callBack, int level,
                              const std::string& placement);
    // successCallBack(clicked) once the reward is earned; failedCallBack (may be empty) when the show
    // fails. A placement that is not ready shows a toast and calls nothing.
    void PlayRewardAd(const std::string& tag, const Run<bool>& successCallBack, const Run<>& failedCallBack,
                      const std::string& placement);
    void PlayRewardAdWithGroup(const std::string& tag, int group, const Run<bool>& successCallBack,
                               const Run<>& failedCallBack);
    void ShowBanner(const std::string& placement);
    void HideBanner(const std::string& placement);
    void ShowMRec(const std::string& placement, int type);
    void HideMRec(const std::string& placement);

    // Set from the remote configuration on the main thread.
    // Period of the interstitial group bidding.
    int m_GroupWaitTick = 2;
    // Ads off for organic installs / for everybody.
    bool isRemoteOrNoAdsMode = false;
    bool isRemoteAllNoAdsMode = false;

  private:
    std::string m_RemoteInterCd;
};

}  // namespace Velorn
