/*
 * Loads banner and native units and passes their notices to the shared steps of
 * TradPlusAdsHandler. Each Initialize method fills the member table, subscribes, and then loads
 * with the ad's size and position. Unlike the full-screen handlers, these keep no show state,
 * callbacks or poll: a notice is reported within its own call, and the bool results of the steps
 * are ignored because nothing follows them.
 */
#include "framework/ads/trad_plus_view_ads_handler.h"

#include "framework/core/log/log.h"

namespace Velorn {

using platform::MediationBInfo;
using platform::MediationBViewExtras;

// The words shape the log and event names: with "bannerAd" as log word, LogHead gives
// "[tamrel]:TrudPlus-bannerAd".
TradPlusBannerAdsHandler::TradPlusBannerAdsHandler()
    : TradPlusAdsHandler("0", "banner", "bannerAd", "Error", platform::MediationBFormat::Banner) {}

void TradPlusBannerAdsHandler::InitializeBannerAds(const TDAdConfig& row) {
    using H = TradPlusBannerAdsHandler;
    // The reward member is left null, so the reward notice is not subscribed.
    NoticeMembers members;
    members.loaded = Member(&H::OnNativeBannerAdLoaded);
    members.loadFailed = Member(&H::OnNativeBannerAdLoadFailed);
    members.impression = Member(&H::OnNativeBannerAdImpression);
    members.clicked = Member(&H::OnNativeBannerAdClicked);
    members.closed = Member(&H::OnNativeBannerAdClosed);
    members.showFailed = Member(&H::OnNativeBannerAdShowFailed);
    members.oneLayerLoadFailed = Member(&H::OnOneLayerLoadFailed);
    // Must precede the load: it sets the m_AdUnitId passed to LoadBanner and puts the listeners in
    // place for the load's notices.
    Subscribe(std::string(row.unitIDAndroid()), members);
    MediationBViewExtras extras;
    // The client is told not to bring the banner back by itself after a close, which leaves
    // showing it again to the adapter.
    extras.autoShowAfterClose = false;
    extras.position = "bottom_center";
    extras.width = 320;
    extras.height = 50;
    extras.layoutName = "tp_native_banner_ad_unit";
    platform::MediationClientB::LoadBanner(m_AdUnitId, SceneId, extras);
}

void TradPlusBannerAdsHandler::OnNativeBannerAdLoaded(const std::string&, const MediationBInfo& info) {
    Loaded(info);
}
void TradPlusBannerAdsHandler::OnNativeBannerAdLoadFailed(const std::string& unitId, const MediationBInfo&) {
    // A load failure is matched by the unit id, as its second argument describes the error and not
    // an ad.
    LoadFailed(unitId);
}
void TradPlusBannerAdsHandler::OnNativeBannerAdImpression(const std::string&, const MediationBInfo& info) {
    Impression(info);
}
void TradPlusBannerAdsHandler::OnNativeBannerAdClicked(const std::string&, const MediationBInfo& info) {
    Clicked(info);
}
void TradPlusBannerAdsHandler::OnNativeBannerAdClosed(const std::string&, const MediationBInfo& info) {
    // SendEcpm is static, so it can be passed as a plain function; Closed calls it with the record
    // after the log line and before the hidden event, and not at all for another unit.
    Closed(info, &TradPlusAdsHandler::SendEcpm);
}
void TradPlusBannerAdsHandler::OnNativeBannerAdShowFailed(const std::string&, const MediationBInfo& info,
                                                          const MediationBInfo&) {
    ShowFailed(info);
}

// The event word is "mrec" although the format asked of the client is Native: analytics follow the
// placement, the client calls follow the way it is served.
TradPlusNativeAdsHandler::TradPlusNativeAdsHandler()
    : TradPlusAdsHandler("3", "mrec", "nativeAd", "OnNativeAdShowFailed",
                         platform::MediationBFormat::Native) {}

void TradPlusNativeAdsHandler::InitializeNativeAds(const TDAdConfig& row) {
    using H = TradPlusNativeAdsHandler;
    NoticeMembers members;
    members.loaded = Member(&H::OnNativeAdLoaded);
    members.loadFailed = Member(&H::OnNativeAdLoadFailed);
    members.impression = Member(&H::OnNativeAdImpression);
    members.clicked = Member(&H::OnNativeAdClicked);
    members.closed = Member(&H::OnNativeAdClosed);
    members.showFailed = Member(&H::OnNativeAdShowFailed);
    members.oneLayerLoadFailed = Member(&H::OnOneLayerLoadFailed);
    // As for the banner, this comes first because the log line and the load use the m_AdUnitId it
    // sets.
    Subscribe(std::string(row.unitIDAndroid()), members);
    Log::i(LogHead() + " [Initialize]:" + m_AdUnitId);
    // Only position and size are given; the close behaviour and layout name that the banner sets
    // keep the defaults of MediationBViewExtras here.
    MediationBViewExtras extras;
    extras.position = "bottom_center";
    extras.width = 320;
    extras.height = 200;
    platform::MediationClientB::LoadNative(m_AdUnitId, extras);
}

void TradPlusNativeAdsHandler::OnNativeAdLoaded(const std::string&, const MediationBInfo& info) {
    Loaded(info);
}
void TradPlusNativeAdsHandler::OnNativeAdLoadFailed(const std::string& unitId, const MediationBInfo&) {
    LoadFailed(unitId);
}
void TradPlusNativeAdsHandler::OnNativeAdImpression(const std::string&, const MediationBInfo& info) {
    Impression(info);
}
void TradPlusNativeAdsHandler::OnNativeAdClicked(const std::string&, const MediationBInfo& info) {
    Clicked(info);
}
void TradPlusNativeAdsHandler::OnNativeAdClosed(const std::string&, const MediationBInfo& info) {
    // The same hook as the banner's: the eCPM is reported when the ad closes, once the unit has
    // matched.
    Closed(info, &TradPlusAdsHandler::SendEcpm);
}
void TradPlusNativeAdsHandler::OnNativeAdShowFailed(const std::string&, const MediationBInfo& info,
                                                    const MediationBInfo&) {
    // No flag is set and no show is ended, since no caller waits for the outcome of a view ad.
    ShowFailed(info);
}

}  // namespace Velorn
