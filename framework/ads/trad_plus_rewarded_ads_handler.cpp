/*
 * Connects the rewarded-video notices of one unit to the shared steps of the base classes.
 * InitializeRewardedAds subscribes and then loads. The reward, not the closing, makes a show a
 * success, and the two may reach the poll in different ticks, so the closing has to work out
 * whether the caller was already answered.
 */
#include "framework/ads/trad_plus_rewarded_ads_handler.h"

#include "framework/core/log/log.h"

namespace Velorn {

using platform::MediationBInfo;

TradPlusRewardedAdsHandler::TradPlusRewardedAdsHandler()
    : TradPlusFullScreenAdsHandler("2", "reward", "rewardAd", "Error", platform::MediationBFormat::Rewarded) {
}

void TradPlusRewardedAdsHandler::InitializeRewardedAds(const TDAdConfig& row) {
    using H = TradPlusRewardedAdsHandler;
    NoticeMembers members;
    members.loaded = Member(&H::OnRewardVideoLoaded);
    members.loadFailed = Member(&H::OnRewardVideoLoadFailed);
    members.impression = Member(&H::OnRewardVideoImpression);
    members.clicked = Member(&H::OnRewardVideoClicked);
    members.closed = Member(&H::OnRewardVideoClosed);
    members.reward = Member(&H::OnRewardVideoReward);
    members.showFailed = Member(&H::OnRewardVideoShowError);
    members.oneLayerLoadFailed = Member(&H::OnRewardVideoOneLayerLoadFailed);
    // Sets m_AdUnitId, which the log line and the load below use, and has the listeners in place
    // before the load can send a notice.
    Subscribe(std::string(row.unitIDAndroid()), members);
    Log::i(LogHead() + " [Initialize]:" + m_AdUnitId);
    platform::MediationClientB::LoadRewardVideo(m_AdUnitId);
}

bool TradPlusRewardedAdsHandler::ClientReady() const {
    return platform::MediationClientB::RewardVideoReady(m_AdUnitId);
}

void TradPlusRewardedAdsHandler::OnRewardVideoLoaded(const std::string&, const MediationBInfo& info) {
    Loaded(info);
}

void TradPlusRewardedAdsHandler::OnRewardVideoLoadFailed(const std::string& unitId, const MediationBInfo&) {
    LoadFailed(unitId);
}

void TradPlusRewardedAdsHandler::OnRewardVideoImpression(const std::string&, const MediationBInfo& info) {
    Impression(info);
}

void TradPlusRewardedAdsHandler::OnRewardVideoClicked(const std::string&, const MediationBInfo& info) {
    Clicked(info);
}

void TradPlusRewardedAdsHandler::OnRewardVideoClosed(const std::string&, const MediationBInfo& info) {
    // The record is unused here because the eCPM of a rewarded video is sent with its reward, not
    // with its closing.
    Closed(info, [this](const TradPlusAdInfo&) {
        if (!EndOfShow(false)) return;
        // Closed before its reward: the poll ends the show with nothing for the caller.
        if (isPolling() && !m_Success) m_Closed = true;
        SettleShow();
    });
}

void TradPlusRewardedAdsHandler::OnRewardVideoReward(const std::string&, const MediationBInfo& notice) {
    TradPlusAdInfo info(&notice);
    // The reward has no shared step in the base class, so the unit filter that the other notices
    // get there is applied here by hand.
    if (!IsMine(info)) return;
    LogInfo("Reward", info);
    SendEcpm(info);
    // While an earlier show is still open the reward may be that show's, so it does not count for
    // the current caller; the log, eCPM and event are sent either way.
    if (IsCurrentShow()) m_Success = true;
    HubEvent("_received_tp");
}

void TradPlusRewardedAdsHandler::OnRewardVideoShowError(const std::string&, const MediationBInfo& info,
                                                        const MediationBInfo&) {
    // ShowFailed filters the unit before EndOfShow changes any show; a failure that belongs to an
    // earlier show leaves the current one waiting.
    if (!ShowFailed(info) || !EndOfShow(true)) return;
    m_Failed = true;
    SettleShow();
}

}  // namespace Velorn
