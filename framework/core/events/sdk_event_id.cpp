#include "framework/core/events/sdk_event_id.h"

namespace Velorn {

std::string_view EnumName(SDKEventID id) {
    switch (id) {
        case SDKEventID::SDKEventIDMin:
            return "SDKEventIDMin";
        case SDKEventID::OnNoAdModeChange:
            return "OnNoAdModeChange";
        case SDKEventID::OnFBRefreshPlayerInfoEvent:
            return "OnFBRefreshPlayerInfoEvent";
        case SDKEventID::OnFBLoginEvent:
            return "OnFBLoginEvent";
        case SDKEventID::OnFBLogoutEvent:
            return "OnFBLogoutEvent";
        case SDKEventID::OnFBRefreshSelfScoreEvent:
            return "OnFBRefreshSelfScoreEvent";
        case SDKEventID::OnFBRefreshRankScoreEvent:
            return "OnFBRefreshRankScoreEvent";
        case SDKEventID::OnFBRefreshFriendEvent:
            return "OnFBRefreshFriendEvent";
        case SDKEventID::OnFBPostScoreEvent:
            return "OnFBPostScoreEvent";
        case SDKEventID::OnFBRetrievePhoto:
            return "OnFBRetrievePhoto";
        case SDKEventID::OnShareImageFinish:
            return "OnShareImageFinish";
        case SDKEventID::OnPurchaseInitSuccess:
            return "OnPurchaseInitSuccess";
        case SDKEventID::OnPurchaseInitFailed:
            return "OnPurchaseInitFailed";
        case SDKEventID::OnPurchaseSuccess:
            return "OnPurchaseSuccess";
        case SDKEventID::OnPurchaseValidated:
            return "OnPurchaseValidated";
        case SDKEventID::OnPurchaseValidateTimeout:
            return "OnPurchaseValidateTimeout";
        case SDKEventID::OnPurchaseProgressing:
            return "OnPurchaseProgressing";
        case SDKEventID::OnSubscriptionLoaded:
            return "OnSubscriptionLoaded";
        case SDKEventID::OnPurchaseFailed:
            return "OnPurchaseFailed";
        case SDKEventID::OnPurchaseRestore:
            return "OnPurchaseRestore";
        case SDKEventID::OnFBRequestFinsh:
            return "OnFBRequestFinsh";
        case SDKEventID::OnAppWallClosed:
            return "OnAppWallClosed";
        case SDKEventID::OnInstanceIDGet:
            return "OnInstanceIDGet";
        case SDKEventID::OnCountryCodeGet:
            return "OnCountryCodeGet";
        case SDKEventID::OnSDKConfSuccFetched:
            return "OnSDKConfSuccFetched";
        case SDKEventID::OnSDKConfFetched:
            return "OnSDKConfFetched";
        case SDKEventID::OnLibraABAllFetch:
            return "OnLibraABAllFetch";
        case SDKEventID::OnMixViewViewClicked:
            return "OnMixViewViewClicked";
        case SDKEventID::OnMixViewViewShowed:
            return "OnMixViewViewShowed";
        case SDKEventID::OnPemissionCallBack:
            return "OnPemissionCallBack";
        case SDKEventID::OnWithDrawTaskSuccess:
            return "OnWithDrawTaskSuccess";
        case SDKEventID::OnWithDrawTaskfail:
            return "OnWithDrawTaskfail";
        case SDKEventID::OnGetTavrinUid:
            return "OnGetTavrinUid";
        case SDKEventID::OnAdECPM:
            return "OnAdECPM";
        case SDKEventID::OnInterAdECPM:
            return "OnInterAdECPM";
        case SDKEventID::OnAdECPM_R:
            return "OnAdECPM_R";
        case SDKEventID::OnAFStatusFetched:
            return "OnAFStatusFetched";
        case SDKEventID::OnFirebaseRemoteFinish:
            return "OnFirebaseRemoteFinish";
        case SDKEventID::OnReceiveWUXShareEvent:
            return "OnReceiveWUXShareEvent";
        case SDKEventID::OnRefreshTavrinData:
            return "OnRefreshTavrinData";
    }
    return {};
}

}  // namespace Velorn
