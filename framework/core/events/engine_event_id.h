// The framework's event keys, from 1000000; each key's sender and payload are listed where it is sent.
#pragma once
#include <string_view>

namespace Velorn {

enum class EngineEventID : int {
    EngineEventIDMin = 1000000,
    OnPanelUpdate = 1000001,
    OnGuideIdChange = 1000002,
    OnGuideFinish = 1000003,
    OnGuideStepFinish = 1000004,
    OnApplicationFocusChange = 1000005,
    OnApplicationPauseChange = 1000006,
    OnAfterApplicationPauseChange = 1000007,
    OnAfterApplicationFocusChange = 1000008,
    OnApplicationQuit = 1000009,
    BackKeyDown = 1000010,
    OnShare2Social = 1000011,
    OnAchievementComplate = 1000012,
    OnAchievementFinish = 1000013,
    OnDateUpdate = 1000014,
    OnSignStateChange = 1000015,
    OnShareCaptureBegin = 1000016,
    OnShareCaptureEnd = 1000017,
    OnLanguageChange = 1000018,
    OnLanguageTableSwitchFinish = 1000019,
    OnNeedShowBanner = 1000020,
    OnNeedHideBanner = 1000021,
    OnWorldHandBeClick = 1000022,
    OnWebSocketClose = 1000023,
    OnWebSocketOpen = 1000024,
    OnWebSocketHeart = 1000025,
    OnWebSocketReConnect = 1000026,
    OnWebsocketBinaryRecv = 1000027,
    OnWebsocketStringMsg = 1000028,
    OnWebsocketError = 1000029,
    OnRewardAdsSuccess = 1000030,
};

std::string_view EnumName(EngineEventID id);

}  // namespace Velorn
