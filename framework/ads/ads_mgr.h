// AdsMgr: the ad facade over the mediation adapters, a plain singleton. It finds the adapter that
// serves a placement key of the ad placement table ("Inter0", "Reward0", "Banner0", "MRec0"), decides
// whether ads are off, whether an interstitial may show yet and which placement of a bidding group
// (1 rewarded video, 2 interstitial) shows, and turns the adapters' results into the caller's
// callbacks, toasts and analytics events. No call waits for an ad. Until mediation adapters are
// registered no placement is ready. Main thread only; the remote configuration's spacing and period
// reach it on the main thread.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ads/ads_group_info.h"
#include "framework/ads/i_platform_ads_adapter.h"
#include "framework/core/events/run.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class SDKConfig;
class SDKAdapterConfig;

class AdsMgr : public TSingleton<AdsMgr> {
  public:
    static constexpr const char* KEY_NO_ADS = "key_noads";
    static constexpr const char* KEY_REWARD_EVENT_TIME = "reward_event_time_";
    static constexpr const char* KEY_INTER_ADS_COUNT = "inter_ads_count";
    static constexpr const char* KEY_MREC_ADS_COUNT = "mrec_ads_count";
    // Rewarded requests in a row without a ready ad from which the toast asks to check the network.
    static constexpr int NotShowCountForNetwork = 15;
    // Seconds in which further rewarded requests of one tag count as the same click.
    static constexpr int ClickThrottleSeconds = 5;

    void Init();
    void InitSupportedAdapter(SDKConfig* config);
    void RegisterAdapter(SDKConfig* config, SDKAdapterConfig* adapterConfig);
    void InitAllAdData();
    void ReInitAllAdData();
    void InitGroupData();
    void UpdateGroupData(const std::string& unitId, double ecpm);
    // "open level|cool-down|sub level|sub cool-down"; a text with fewer than four numbers is
    // refused whole (an error log) and changes nothing.
    void InitRemoteInterCd(const std::string& remoteConfig);
    void SetInterCd(int openLevel, float interCd, int subLevel, float subInterCd);
    void SetGroupTick(int tick) { m_GroupWaitTick = tick; }

    bool isNoAdsMode() const { return m_IsNoAds; }
    void isNoAdsMode(bool value);
    bool isRemoteOrNoAdsMode() const { return m_IsRemoteOrNoAds; }
    void isRemoteOrNoAdsMode(bool value);
    bool isRemoteAllNoAdsMode() const { return m_IsRemoteAllNoAds; }
    void isRemoteAllNoAdsMode(bool value);

    bool IsRerwardReady(const std::string& inter);
    bool IsInterReady(const std::string& inter);
    bool IsMRECReady(const std::string& inter);
    // Whether the interstitial pacing allows a show now; always for level -1.
    bool IsTimeShowAble(int level);

    // successCallBack(clicked) once the reward is earned; failedCallBack (may be empty) when the show
    // fails. A placement that is not ready shows a toast and calls nothing.
    void PlayRewardAd(const std::string& tag, const Run<bool>& successCallBack, const Run<>& failedCallBack,
                      const std::string& inter);
    void PlayRewardAdWithGroup(const std::string& tag, int group, const Run<bool>& successCallBack,
                               const Run<>& failedCallBack);
    void PlayInterAd(const std::string& tag, const Run<bool>& callBack, int level, const std::string& inter);
    void PlayInterAdWithGroup(const std::string& tag, int group, const Run<bool>& callBack, int level,
                              const std::string& inter);
    void PlayAdWithGroupArgs(const std::string& tag, const std::vector<int>& groups,
                             const Run<bool>& successCallBack, const Run<>& failedCallBack);

    void ShowBanner(const std::string& inter);
    void HideBanner(const std::string& inter);
    void ShowMRec(const std::string& inter, int type);
    void HideMRec(const std::string& inter);
    void PlayMRecAdWithGroup(int group, const std::string& inter, int type);
    void HideMRecByGroup(int group);

    // The last adapter in list order whose placement map holds the key; nullptr when none.
    IPlatformAdsAdapter* ServingAdapter(const std::string& inter) const;
    const std::vector<std::shared_ptr<IPlatformAdsAdapter>>& adapters() const { return m_Adapters; }
    const std::map<int, std::vector<AdsGroupInfo>>* groups() const {
        return m_DicAdsGroup ? &*m_DicAdsGroup : nullptr;
    }

    // Written directly by the remote configuration.
    int m_GroupWaitTick = 2;

  private:
    bool IsAdsOff() const;
    // After a switch that turns ads off changed: the banner goes when it is on; listeners hear it.
    void AnnounceAdsOffSwitch(bool on);
    // While ads are off a request is answered at once: the callback as a success, and its event.
    bool AnsweredFree(const Run<bool>& callBack, const char* event, const std::string& tag) const;
    void ClickThrottle(const std::string& tag);
    void RewardNotReady();
    // The rewarded show's hand-off to the adapter, with the manager's own callbacks around the caller's.
    void HandRewardToAdapter(IPlatformAdsAdapter* adapter, const std::string& tag, const Run<bool>& success,
                             const Run<>& failed, const std::string& inter);
    void HandInterToAdapter(IPlatformAdsAdapter* adapter, const std::string& tag, const Run<bool>& callBack,
                            const std::string& inter);
    // Whether the count's turn goes to the given placement rather than the group.
    bool IsOffGroupTurn(int count) const;
    // The best ready entry of the group by `ready`; logs each entry when `logPick`.
    const AdsGroupInfo* PickBest(const std::vector<AdsGroupInfo>& entries,
                                 bool (AdsMgr::*ready)(const std::string&), bool logPick);
    const std::vector<AdsGroupInfo>* Group(int group) const;

    std::vector<std::shared_ptr<IPlatformAdsAdapter>> m_Adapters;
    bool m_IsNoAds = false;
    bool m_IsRemoteOrNoAds = false;
    bool m_IsRemoteAllNoAds = false;
    bool m_IsInit = false;
    bool m_IsDataInit = false;
    std::optional<std::map<int, std::vector<AdsGroupInfo>>> m_DicAdsGroup;
    int m_AdNotShowCount = 0;
    float m_InterCd = -1;
    float m_SubInterCd = -1;
    int m_InterOpenLevel = -1;
    int m_InterSubLevel = -1;
    float m_RecordShowTime = 0;
};

}  // namespace Velorn
