/*
 * Routes ad requests to the mediation adapter whose placement map holds the key, and wraps the
 * caller's callbacks so that pacing, counters and analytics follow the result. A play request
 * first meets the ads-off check, which answers it as a success; interstitials then pass the
 * pacing, and group requests pick the ready entry with the highest eCPM. Init creates the adapters
 * and must run before InitAllAdData, which starts them and builds the groups. The last show time
 * is shared, so a successful rewarded video also restarts the interstitial cool-down.
 */
#include "framework/ads/ads_mgr.h"

#include <cmath>

#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "framework/ads/ad_type.h"
#include "framework/core/events/event_system.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/format/string_format.h"
#include "framework/core/modules/type_registry.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/install_referrer_mgr.h"
#include "framework/tables/sdk_config.h"
#include "framework/tables/table_hooks.h"
#include "framework/ui/float_message.h"

namespace Velorn {

using engine::PlayerPrefs;

namespace {

// Code -1 means that no registered adapter holds the placement key, and code -2 that the group
// number is not among the built groups. An ad that is merely not ready gives one of the texts
// without a code.
constexpr const char* kNotReadyCodeAdapter = "Sorry, the video is not ready yet. code: -1";
constexpr const char* kNotReadyCodeGroup = "Sorry, the video is not ready yet. code: -2";
constexpr const char* kNotReadyLater = "Sorry, the video is not ready yet. Please try again later.";
constexpr const char* kNotReadyNetwork = "Sorry, the video is not ready yet. Please check your network.";

void Event(const std::string& eventId, const std::string& tag) {
    DataAnalysisMgr::CustomEvent(eventId, tag);
}

// The person sees the toast; the log keeps what was asked for and why it was refused.
void Toast(const char* text) {
    Log::w(text);
    FloatMessage::S()->ShowMsg(std::string(text));
}

// Pacing uses the time since start-up and keeps it in memory, whereas the click throttle stores
// clock ticks that outlast the run.
float Now() {
    return engine::Time::realtimeSinceStartup();
}

// An open or sub level below 1 switches its rule off.
int LevelOf(float piece) {
    // The fraction is dropped: 2.9 gives 2, while 0.9 is below 1 and gives -1.
    return piece < 1 ? -1 : static_cast<int>(std::trunc(piece));
}

}  // namespace

void AdsMgr::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    // Of the three ads-off switches this one is kept in the preferences; the two remote ones start
    // as false.
    m_IsNoAds = PlayerPrefs::GetInt(KEY_NO_ADS, 0) == 1;
    TableHooks::reInitAllAdData = [] { AdsMgr::S()->ReInitAllAdData(); };
    InitSupportedAdapter(SDKConfig::S());
    Log::i("Init[AdsMgr]");
}

void AdsMgr::InitSupportedAdapter(SDKConfig* config) {
    if (!config->adsConfig.isEnable) {
        Log::w("Ads System Is Not Enable.");
        return;
    }
    // The order matters: ServingAdapter takes the last match, so if both adapters hold "Reward0",
    // the TradPlus one serves it.
    RegisterAdapter(config, &config->adsConfig.applovinMaxConfig);
    RegisterAdapter(config, &config->adsConfig.tradPlusConfig);
}

// An adapter that is not found, cannot be created or refuses its configuration is logged and left
// out, and the next one still gets its turn.
void AdsMgr::RegisterAdapter(SDKConfig* config, SDKAdapterConfig* adapterConfig) {
    if (!adapterConfig->isEnable) return;
    std::string name(adapterConfig->adapterClassName());
    const TypeRegistry::TypeInfo* type = TypeRegistry::FindByFullName(name);
    if (!type) {
        Log::w("Not Support PlatformAds:" + name);
        return;
    }
    std::shared_ptr<IPlatformAdsAdapter> adapter;
    try {
        adapter = type->CreateAs<IPlatformAdsAdapter>();
    } catch (const std::exception&) {
        adapter = nullptr;
    }
    if (!adapter) {
        Log::e("DataAnalysis Adapter Create Failed:" + name);
        return;
    }
    if (!adapter->InitWithConfig(config, adapterConfig)) {
        Log::w("Failed Register PlatformAdsAdapter:" + name);
        return;
    }
    m_Adapters.push_back(std::move(adapter));
    Log::i("Success Register PlatformAdsAdapter:" + name);
}

// Works once. With no adapters registered yet the call would still set the flag, and a later call
// would start nothing.
void AdsMgr::InitAllAdData() {
    if (m_IsDataInit) return;
    m_IsDataInit = true;
    for (const auto& adapter : m_Adapters)
        adapter->InitializeAds();
    InitGroupData();
}

// Has no once-only flag, so the table hook set in Init can run it repeatedly.
void AdsMgr::ReInitAllAdData() {
    for (const auto& adapter : m_Adapters) {
        adapter->InitConfDic();
        adapter->InitializeAds();
    }
    InitGroupData();
    Log::i("[tamrel] ReInitAllAdData");
}

void AdsMgr::InitGroupData() {
    if (!m_DicAdsGroup) m_DicAdsGroup.emplace();
    // The rebuild discards the entries, so their eCPMs are saved by unit id first. A unit at 2.5
    // keeps 2.5 if it is still in the table, and a new unit starts at 0.
    std::map<std::string, double> known;
    for (const auto& [group, entries] : *m_DicAdsGroup)
        for (const AdsGroupInfo& entry : entries)
            known.try_emplace(entry.unitId, entry.ecpm);
    m_DicAdsGroup->clear();
    TDAdConfigTable::RowList rows = TDAdConfigTable::dataList();
    if (!rows) return;
    for (const auto& row : *rows) {
        std::string unitId(row->unitIDAndroid());
        auto it = known.find(unitId);
        (*m_DicAdsGroup)[row->group()].push_back(
            {std::string(row->adInterface()), unitId, it == known.end() ? 0 : it->second, row->adType()});
    }
}

void AdsMgr::UpdateGroupData(const std::string& unitId, double ecpm) {
    // A value reported before InitAllAdData would find no entry to land in, so the groups are
    // built first. One unit may stand in several groups, hence the search through all of them.
    if (!m_DicAdsGroup || m_DicAdsGroup->empty()) InitGroupData();
    for (auto& [group, entries] : *m_DicAdsGroup)
        for (AdsGroupInfo& entry : entries)
            if (entry.unitId == unitId) entry.ecpm = ecpm;
}

void AdsMgr::InitRemoteInterCd(const std::string& remoteConfig) {
    if (remoteConfig.empty()) return;
    Log::i("tamrel inter config " + remoteConfig);
    std::vector<float> pieces = Helper::String2ListFloat(remoteConfig, "|");
    // Half a spacing rule would pace interstitials in a way nobody configured.
    if (pieces.size() < 4) {
        Log::e("tamrel inter config needs four numbers: " + remoteConfig);
        return;
    }
    // The text 2|30|5|60 gives open level 2, cool-down 30, sub level 5 and sub cool-down 60;
    // numbers after the fourth are ignored.
    m_InterOpenLevel = LevelOf(pieces[0]);
    m_InterCd = pieces[1];
    m_InterSubLevel = LevelOf(pieces[2]);
    m_SubInterCd = pieces[3];
}

void AdsMgr::SetInterCd(int openLevel, float interCd, int subLevel, float subInterCd) {
    m_InterOpenLevel = openLevel;
    m_InterCd = interCd;
    m_InterSubLevel = subLevel;
    m_SubInterCd = subInterCd;
}

void AdsMgr::isNoAdsMode(bool value) {
    if (value == m_IsNoAds) return;
    m_IsNoAds = value;
    PlayerPrefs::SetInt(KEY_NO_ADS, value ? 1 : 0);
    AnnounceAdsOffSwitch(value);
}

void AdsMgr::isRemoteOrNoAdsMode(bool value) {
    if (value == m_IsRemoteOrNoAds) return;
    m_IsRemoteOrNoAds = value;
    AnnounceAdsOffSwitch(value);
}

void AdsMgr::isRemoteAllNoAdsMode(bool value) {
    if (value == m_IsRemoteAllNoAds) return;
    m_IsRemoteAllNoAds = value;
    AnnounceAdsOffSwitch(value);
}

void AdsMgr::AnnounceAdsOffSwitch(bool on) {
    // HideBanner has no ads-off check, unlike ShowBanner, so it still reaches the adapter while
    // the switch is on. Turning a switch off sends the event but brings no banner back.
    if (on) HideBanner("Banner0");
    EventSystem::S()->Send(SDKEventID::OnNoAdModeChange);
}

// True means that the request is finished and the caller must return. The callback receives true
// although no ad was shown, so the reward is still granted.
bool AdsMgr::AnsweredFree(const Run<bool>& callBack, const char* event, const std::string& tag) const {
    if (!IsAdsOff()) return false;
    if (callBack) callBack(true);
    Event(event, tag);
    return true;
}

IPlatformAdsAdapter* AdsMgr::ServingAdapter(const std::string& inter) const {
    IPlatformAdsAdapter* serving = nullptr;
    // The loop does not stop at a match, which lets a later adapter override an earlier one. The
    // adapter stays owned by m_Adapters.
    for (const auto& adapter : m_Adapters)
        if (adapter->dicConf().count(inter)) serving = adapter.get();
    return serving;
}

bool AdsMgr::IsAdsOff() const {
    // The second switch spares non-organic users, and the referrer is asked only while that switch
    // is on.
    return m_IsNoAds || (m_IsRemoteOrNoAds && !InstallReferrerMgr::S()->isNonOrganicUser()) ||
           m_IsRemoteAllNoAds;
}

bool AdsMgr::IsRerwardReady(const std::string& inter) {
    IPlatformAdsAdapter* adapter = ServingAdapter(inter);
    return adapter && adapter->IsRewardedAdReady(inter);
}

bool AdsMgr::IsInterReady(const std::string& inter) {
    IPlatformAdsAdapter* adapter = ServingAdapter(inter);
    return adapter && adapter->IsInterstitialReady(inter);
}

bool AdsMgr::IsMRECReady(const std::string& inter) {
    IPlatformAdsAdapter* adapter = ServingAdapter(inter);
    return adapter && adapter->IsMRECReady(inter);
}

// With open level 2, cool-down 30, sub level 5 and sub cool-down 60, levels 1 and 2 get no
// interstitial, levels 3 to 5 wait 30 seconds and level 6 upwards waits 60.
bool AdsMgr::IsTimeShowAble(int level) {
    if (level == -1) return true;
    if (m_InterOpenLevel >= 1 && m_InterOpenLevel >= level) return false;
    float cd = m_InterSubLevel >= 1 && m_InterSubLevel < level ? m_SubInterCd : m_InterCd;
    // The recorded time starts at 0, so before the first show the cool-down runs from start-up.
    // The default cool-down of -1 holds nothing back.
    return Now() - m_RecordShowTime >= cd;
}

// Limits the click event, not the request, which goes on either way. The limit is kept separately
// for each tag.
void AdsMgr::ClickThrottle(const std::string& tag) {
    std::string key = KEY_REWARD_EVENT_TIME + tag;
    std::string stored = PlayerPrefs::GetString(key, "");
    int64_t now = engine::DateTime::Now().Ticks();
    bool counts = stored.empty();
    if (!counts) {
        int64_t until = 0;
        // A stored text that is no number, or one too large, is treated as an expired limit and
        // then overwritten.
        try {
            until = std::stoll(stored);
        } catch (const std::exception&) {
            until = 0;
        }
        // Whole seconds, truncated toward zero: half a second left already counts as none.
        counts = (until - now) / engine::TimeSpan::TicksPerSecond <= 0;
    }
    if (!counts) return;
    // A request 4 seconds after this one has 1 whole second left and is not counted; after 4.1
    // seconds the remaining 0.9 is cut to 0 and the request counts.
    PlayerPrefs::SetString(key,
                           std::to_string(now + ClickThrottleSeconds * engine::TimeSpan::TicksPerSecond));
    Event("s_ads_reward_click", tag);
}

void AdsMgr::RewardNotReady() {
    // The 14th miss in a row still asks to try later, the 15th and those after it to check the
    // network. Handing a request to an adapter sets the count back to 0.
    ++m_AdNotShowCount;
    Toast(m_AdNotShowCount >= NotShowCountForNetwork ? kNotReadyNetwork : kNotReadyLater);
}

void AdsMgr::HandRewardToAdapter(IPlatformAdsAdapter* adapter, const std::string& tag,
                                 const Run<bool>& success, const Run<>& failed, const std::string& inter) {
    Event("s_ads_reward_ready", tag);
    // The lambdas copy the tag and the callbacks, because the caller's references may be gone when
    // the adapter reports. The time is set before the callback runs, so an interstitial requested
    // from inside it already meets the new cool-down.
    adapter->PlayAd(tag, Run<bool>([this, tag, success](bool isClick) {
                        m_RecordShowTime = Now();
                        if (success) success(isClick);
                        Event("s_ads_reward_success", tag);
                    }),
                    Run<>([tag, failed] {
                        if (failed) failed();
                        Event("s_ads_reward_failed", tag);
                    }),
                    inter);
    m_AdNotShowCount = 0;
}

void AdsMgr::HandInterToAdapter(IPlatformAdsAdapter* adapter, const std::string& tag,
                                const Run<bool>& callBack, const std::string& inter) {
    Event("s_ads_inter_ready", tag);
    // The show count goes up after the caller's callback, and on success alone. A failed show
    // sends its event without running callBack and leaves the count, and so the group turn, as it
    // was.
    adapter->PlayInterAd(tag, Run<bool>([this, tag, callBack](bool isClick) {
                             m_RecordShowTime = Now();
                             if (callBack) callBack(isClick);
                             Event("s_ads_inter_success", tag);
                             PlayerPrefs::SetInt(KEY_INTER_ADS_COUNT,
                                                 PlayerPrefs::GetInt(KEY_INTER_ADS_COUNT, 0) + 1);
                         }),
                         Run<>([tag] { Event("s_ads_inter_falied", tag); }), inter);
}

void AdsMgr::PlayRewardAd(const std::string& tag, const Run<bool>& successCallBack,
                          const Run<>& failedCallBack, const std::string& inter) {
    if (AnsweredFree(successCallBack, m_IsNoAds ? "s_ads_reward_free_iap" : "s_ads_reward_free", tag)) return;
    ClickThrottle(tag);
    IPlatformAdsAdapter* adapter = ServingAdapter(inter);
    if (!adapter) {
        Toast(kNotReadyCodeAdapter);
        return;
    }
    if (IsRerwardReady(inter))
        HandRewardToAdapter(adapter, tag, successCallBack, failedCallBack, inter);
    else
        RewardNotReady();
}

// The pointer leads into m_DicAdsGroup and holds until InitGroupData clears the map. Groups that
// were not built yet give nullptr just like an unknown number.
const std::vector<AdsGroupInfo>* AdsMgr::Group(int group) const {
    if (!m_DicAdsGroup) return nullptr;
    auto it = m_DicAdsGroup->find(group);
    return it == m_DicAdsGroup->end() ? nullptr : &it->second;
}

const AdsGroupInfo* AdsMgr::PickBest(const std::vector<AdsGroupInfo>& entries,
                                     bool (AdsMgr::*ready)(const std::string&), bool logPick) {
    const AdsGroupInfo* best = nullptr;
    // Starting at -1 lets a ready entry with eCPM 0 win when nothing better is ready. The
    // comparison is strict, so of 0, 2.5 and 2.5, all ready, the second entry wins and the third
    // does not replace it.
    double bestEcpm = -1;
    for (const AdsGroupInfo& entry : entries) {
        if ((this->*ready)(entry.inter) && entry.ecpm > bestEcpm) {
            best = &entry;
            bestEcpm = entry.ecpm;
            if (logPick)
                Log::i("[tamrel] tradplus - max 竞价 " + entry.inter + " ecpm " + NumberText(bestEcpm));
        } else if (logPick) {
            Log::i("[tamrel] tradplus - max 竞价 ready? " + entry.inter + " ecpm " + NumberText(entry.ecpm));
        }
    }
    return best;
}

void AdsMgr::PlayRewardAdWithGroup(const std::string& tag, int group, const Run<bool>& successCallBack,
                                   const Run<>& failedCallBack) {
    if (AnsweredFree(successCallBack, "s_ads_reward_free", tag)) return;
    const std::vector<AdsGroupInfo>* entries = Group(group);
    if (!entries) {
        Toast(kNotReadyCodeGroup);
        return;
    }
    ClickThrottle(tag);
    const AdsGroupInfo* winner = PickBest(*entries, &AdsMgr::IsRerwardReady, false);
    if (!winner) {
        RewardNotReady();
        return;
    }
    // The winner is copied: the hand-off may rebuild the groups.
    std::string inter = winner->inter;
    IPlatformAdsAdapter* adapter = ServingAdapter(inter);
    if (!adapter) {
        Toast(kNotReadyCodeAdapter);
        return;
    }
    HandRewardToAdapter(adapter, tag, successCallBack, failedCallBack, inter);
}

void AdsMgr::PlayInterAd(const std::string& tag, const Run<bool>& callBack, int level,
                         const std::string& inter) {
    if (AnsweredFree(callBack, "s_ads_inter_free", tag)) return;
    if (!IsTimeShowAble(level)) {
        Event("s_ads_in_remote_cd", tag);
        return;
    }
    // Counts requests that passed the pacing, whether or not an ad turns out to be ready.
    Event("s_ads_inter_cilck", tag);
    IPlatformAdsAdapter* adapter = ServingAdapter(inter);
    if (!adapter) return;
    Log::i("tamrel tradplus " + inter);
    if (!IsInterReady(inter)) return;
    Log::i("tamrel tradplus 2 " + inter);
    HandInterToAdapter(adapter, tag, callBack, inter);
}

// With a period of 2, the counts 0, 2 and 4 belong to the group and 1 and 3 to the given
// placement. The test for 0 also keeps the remainder below from dividing by zero.
bool AdsMgr::IsOffGroupTurn(int count) const {
    // A period of 0 leaves the count itself as the remainder; -1 divides every count.
    if (m_GroupWaitTick == 0) return count != 0;
    if (m_GroupWaitTick == -1) return false;
    return count % m_GroupWaitTick != 0;
}

void AdsMgr::PlayInterAdWithGroup(const std::string& tag, int group, const Run<bool>& callBack, int level,
                                  const std::string& inter) {
    if (AnsweredFree(callBack, "s_ads_inter_free", tag)) return;
    // An off turn is handed over before any pacing or click event, since PlayInterAd does both
    // itself and the event would otherwise be sent twice.
    if (IsOffGroupTurn(PlayerPrefs::GetInt(KEY_INTER_ADS_COUNT, 0))) {
        PlayInterAd(tag, callBack, level, inter);
        return;
    }
    const std::vector<AdsGroupInfo>* entries = Group(group);
    if (!entries) {
        Log::e(std::string("[tamrel] ") + kNotReadyCodeGroup);
        return;
    }
    if (!IsTimeShowAble(level)) {
        Event("s_ads_in_remote_cd", tag);
        return;
    }
    Event("s_ads_inter_cilck", tag);
    const AdsGroupInfo* winner = PickBest(*entries, &AdsMgr::IsInterReady, true);
    if (!winner) return;
    std::string key = winner->inter;
    if (IPlatformAdsAdapter* adapter = ServingAdapter(key)) HandInterToAdapter(adapter, tag, callBack, key);
}

void AdsMgr::PlayAdWithGroupArgs(const std::string& tag, const std::vector<int>& groups,
                                 const Run<bool>& successCallBack, const Run<>& failedCallBack) {
    if (AnsweredFree(successCallBack, "s_ads_reward_free", tag)) return;
    if (groups.empty()) return;
    // One unknown group refuses the whole request. Checking them all first also lets the search
    // below dereference Group without a test.
    for (int group : groups) {
        if (!Group(group)) {
            Toast(kNotReadyCodeGroup);
            return;
        }
    }
    std::string bestKey;
    int bestType = -1;
    double bestEcpm = -1;
    for (int group : groups) {
        for (const AdsGroupInfo& entry : *Group(group)) {
            bool ready = (entry.type == AdType::Interstitial && IsInterReady(entry.inter)) ||
                         (entry.type == AdType::RewardedVideo && IsRerwardReady(entry.inter));
            if (ready && entry.ecpm > bestEcpm) {
                bestEcpm = entry.ecpm;
                bestKey = entry.inter;
                bestType = entry.type;
            }
        }
    }
    // With nothing ready the request ends here without a toast or a callback.
    if (bestKey.empty()) return;
    // A ready interstitial at 3 beats a ready rewarded video at 2.5. Level -1 then passes the
    // pacing at once, so the cool-down cannot refuse the chosen ad.
    if (bestType == AdType::Interstitial)
        PlayInterAd(tag, successCallBack, -1, bestKey);
    else
        PlayRewardAd(tag, successCallBack, failedCallBack, bestKey);
}

void AdsMgr::ShowBanner(const std::string& inter) {
    if (IsAdsOff()) return;
    if (IPlatformAdsAdapter* adapter = ServingAdapter(inter)) adapter->ShowBanner(inter);
}

void AdsMgr::HideBanner(const std::string& inter) {
    if (IPlatformAdsAdapter* adapter = ServingAdapter(inter)) adapter->HideBanner(inter);
}

void AdsMgr::ShowMRec(const std::string& inter, int type) {
    if (IsAdsOff()) return;
    if (IPlatformAdsAdapter* adapter = ServingAdapter(inter)) adapter->ShowMRec(inter, type);
}

void AdsMgr::HideMRec(const std::string& inter) {
    if (IPlatformAdsAdapter* adapter = ServingAdapter(inter)) adapter->HideMRec(inter);
}

void AdsMgr::PlayMRecAdWithGroup(int group, const std::string& inter, int type) {
    if (IsAdsOff()) return;
    if (IsOffGroupTurn(PlayerPrefs::GetInt(KEY_MREC_ADS_COUNT, 0))) {
        ShowMRec(inter, type);
        return;
    }
    const std::vector<AdsGroupInfo>* entries = Group(group);
    if (!entries) {
        Log::e("[tamrel] Sorry, the mrec is not ready yet. code: -2");
        return;
    }
    const AdsGroupInfo* winner = PickBest(*entries, &AdsMgr::IsMRECReady, true);
    if (!winner) return;
    std::string key = winner->inter;
    IPlatformAdsAdapter* adapter = ServingAdapter(key);
    if (!adapter) return;
    // ShowMRec is given no callback, so the count goes up as soon as the adapter has been asked.
    adapter->ShowMRec(key, 1);
    PlayerPrefs::SetInt(KEY_MREC_ADS_COUNT, PlayerPrefs::GetInt(KEY_MREC_ADS_COUNT, 0) + 1);
}

void AdsMgr::HideMRecByGroup(int group) {
    for (const auto& adapter : m_Adapters) {
        // The keys are gathered first, so the map is not being walked while its adapter handles
        // HideMRec. Asking each adapter directly also reaches one that ServingAdapter would pass
        // over for a later adapter with the same key.
        std::vector<std::string> keys;
        for (const auto& [key, row] : adapter->DicConf())
            if (row->group() == group) keys.push_back(std::string(row->adInterface()));
        for (const std::string& key : keys)
            adapter->HideMRec(key);
    }
}

}  // namespace Velorn
