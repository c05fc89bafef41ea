/*
 * Connects the interstitial notices of one unit to the shared steps of the base classes.
 * InitializeInterstitialAds subscribes and then loads; after that the notices drive everything.
 * Closing and show failure are the two that decide an outcome: each sets a flag for the base
 * class's poll and then tries to settle the show.
 */
#include "framework/ads/trad_plus_interstitial_ads_handler.h"

#include "framework/core/log/log.h"

namespace Velorn {

using platform::MediationBInfo;

TradPlusInterstitialAdsHandler::TradPlusInterstitialAdsHandler()
    : TradPlusFullScreenAdsHandler("1", "inter", "interAd", "Error",
                                   platform::MediationBFormat::Interstitial) {}

void TradPlusInterstitialAdsHandler::InitializeInterstitialAds(const TDAdConfig& row) {
    using H = TradPlusInterstitialAdsHandler;
    // The reward member stays null, so that notice is not subscribed for this format.
    NoticeMembers members;
    members.loaded = Member(&H::OnInterstitialAdLoaded);
    members.loadFailed = Member(&H::OnInterstitialLoadFailed);
    members.impression = Member(&H::OnInterstitialAdImpression);
    members.clicked = Member(&H::OnInterstitialAdClicked);
    members.closed = Member(&H::OnInterstitialAdClosed);
    members.showFailed = Member(&H::OnInterstitialAdVideoError);
    members.oneLayerLoadFailed = Member(&H::OnInterstitialOneLayerLoadFailed);
    // Subscribe comes before the log line and the load because it sets m_AdUnitId, which both use,
    // and because the load's own notices need a listener.
    Subscribe(std::string(row.unitIDAndroid()), members);
    Log::i(LogHead() + " [Initialize]:" + m_AdUnitId);
    platform::MediationClientB::LoadInterstitial(m_AdUnitId);
}

bool TradPlusInterstitialAdsHandler::ClientReady() const {
    return platform::MediationClientB::InterstitialReady(m_AdUnitId);
}

void TradPlusInterstitialAdsHandler::OnInterstitialAdLoaded(const std::string&, const MediationBInfo& info) {
    Loaded(info);
}

void TradPlusInterstitialAdsHandler::OnInterstitialLoadFailed(const std::string& unitId,
                                                              const MediationBInfo&) {
    // This notice brings no ad record of its own, so the unit is filtered by the id string instead
    // of by the record.
    LoadFailed(unitId);
}

void TradPlusInterstitialAdsHandler::OnInterstitialAdImpression(const std::string&,
                                                                const MediationBInfo& info) {
    Impression(info);
}

void TradPlusInterstitialAdsHandler::OnInterstitialAdClicked(const std::string&, const MediationBInfo& info) {
    Clicked(info);
}

void TradPlusInterstitialAdsHandler::OnInterstitialAdClosed(const std::string&, const MediationBInfo& info) {
    Closed(info, [this](const TradPlusAdInfo& record) {
        // The eCPM goes out before the check for an earlier show, so the late closing of an
        // earlier show still reports its revenue.
        SendEcpm(record);
        if (!EndOfShow(false)) return;
        // While the poll runs, SettleShow does nothing here; the next tick calls the success
        // callback and then settles the show.
        m_Success = true;
        SettleShow();
    });
}

void TradPlusInterstitialAdsHandler::OnInterstitialAdVideoError(const std::string&,
                                                                const MediationBInfo& info,
                                                                const MediationBInfo&) {
    // The order matters: ShowFailed rejects another unit's notice first, so that EndOfShow cannot
    // end a show of this unit because of it.
    if (!ShowFailed(info) || !EndOfShow(true)) return;
    m_Failed = true;
    SettleShow();
}

}  // namespace Velorn
