// The event keys of the SDK and purchase services, from 2000000.
#pragma once
#include <string_view>

namespace Velorn {

enum class SDKEventID : int {
    SDKEventIDMin = 2000000,
    OnNoAdModeChange = 2000001,
    OnFBRefreshPlayerInfoEvent = 2000002,
    OnFBLoginEvent = 2000003,
    OnFBLogoutEvent = 2000004,
    OnFBRefreshSelfScoreEvent = 2000005,
    OnFBRefreshRankScoreEvent = 2000006,
    OnFBRefreshFriendEvent = 2000007,
    OnFBPostScoreEvent = 2000008,
    OnFBRetrievePhoto = 2000009,
    OnShareImageFinish = 2000010,
    OnPurchaseInitSuccess = 2000011,
    OnPurchaseInitFailed = 2000012,
    OnPurchaseSuccess = 2000013,
    OnPurchaseValidated = 2000014,
    OnPurchaseValidateTimeout = 2000015,
    OnPurchaseProgressing = 2000016,
    OnSubscriptionLoaded = 2000017,
    OnPurchaseFailed = 2000018,
    OnPurchaseRestore = 2000019,
    OnFBRequestFinsh = 2000020,
    OnAppWallClosed = 2000021,
    OnInstanceIDGet = 2000022,
    OnCountryCodeGet = 2000023,
    OnSDKConfSuccFetched = 2000024,
    OnSDKConfFetched = 2000025,
    OnLibraABAllFetch = 2000026,
    OnMixViewViewClicked = 2000027,
    OnMixViewViewShowed = 2000028,
    OnPemissionCallBack = 2000029,
    OnWithDrawTaskSuccess = 2000030,
    OnWithDrawTaskfail = 2000031,
    OnGetTavrinUid = 2000032,
    OnAdECPM = 2000033,
    OnInterAdECPM = 2000034,
    OnAdECPM_R = 2000035,
    OnAFStatusFetched = 2000036,
    OnFirebaseRemoteFinish = 2000037,
    OnReceiveWUXShareEvent = 2000038,
    OnRefreshTavrinData = 2000039,
};

std::string_view EnumName(SDKEventID id);

}  // namespace Velorn
