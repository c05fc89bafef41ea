#include "framework/core/events/engine_event_id.h"

namespace Velorn {

std::string_view EnumName(EngineEventID id) {
    switch (id) {
        case EngineEventID::EngineEventIDMin:
            return "EngineEventIDMin";
        case EngineEventID::OnPanelUpdate:
            return "OnPanelUpdate";
        case EngineEventID::OnGuideIdChange:
            return "OnGuideIdChange";
        case EngineEventID::OnGuideFinish:
            return "OnGuideFinish";
        case EngineEventID::OnGuideStepFinish:
            return "OnGuideStepFinish";
        case EngineEventID::OnApplicationFocusChange:
            return "OnApplicationFocusChange";
        case EngineEventID::OnApplicationPauseChange:
            return "OnApplicationPauseChange";
        case EngineEventID::OnAfterApplicationPauseChange:
            return "OnAfterApplicationPauseChange";
        case EngineEventID::OnAfterApplicationFocusChange:
            return "OnAfterApplicationFocusChange";
        case EngineEventID::OnApplicationQuit:
            return "OnApplicationQuit";
        case EngineEventID::BackKeyDown:
            return "BackKeyDown";
        case EngineEventID::OnShare2Social:
            return "OnShare2Social";
        case EngineEventID::OnAchievementComplate:
            return "OnAchievementComplate";
        case EngineEventID::OnAchievementFinish:
            return "OnAchievementFinish";
        case EngineEventID::OnDateUpdate:
            return "OnDateUpdate";
        case EngineEventID::OnSignStateChange:
            return "OnSignStateChange";
        case EngineEventID::OnShareCaptureBegin:
            return "OnShareCaptureBegin";
        case EngineEventID::OnShareCaptureEnd:
            return "OnShareCaptureEnd";
        case EngineEventID::OnLanguageChange:
            return "OnLanguageChange";
        case EngineEventID::OnLanguageTableSwitchFinish:
            return "OnLanguageTableSwitchFinish";
        case EngineEventID::OnNeedShowBanner:
            return "OnNeedShowBanner";
        case EngineEventID::OnNeedHideBanner:
            return "OnNeedHideBanner";
        case EngineEventID::OnWorldHandBeClick:
            return "OnWorldHandBeClick";
        case EngineEventID::OnWebSocketClose:
            return "OnWebSocketClose";
        case EngineEventID::OnWebSocketOpen:
            return "OnWebSocketOpen";
        case EngineEventID::OnWebSocketHeart:
            return "OnWebSocketHeart";
        case EngineEventID::OnWebSocketReConnect:
            return "OnWebSocketReConnect";
        case EngineEventID::OnWebsocketBinaryRecv:
            return "OnWebsocketBinaryRecv";
        case EngineEventID::OnWebsocketStringMsg:
            return "OnWebsocketStringMsg";
        case EngineEventID::OnWebsocketError:
            return "OnWebsocketError";
        case EngineEventID::OnRewardAdsSuccess:
            return "OnRewardAdsSuccess";
    }
    return {};
}

}  // namespace Velorn
