/*
 * Runs the rewarded-video offer: both buttons are reported to analytics, and the play button then
 * starts the ad unless the cheat mode is on. The close button, the cheat mode and the ad's success
 * callback all end in CloseSelfPanel, while the move on to the small games sits only in OnClose,
 * so no button handler has to start it.
 */
#include "game/shell/panels/cheat_play_video_panel.h"

#include <string>

#include "framework/ads/ads_mgr.h"
#include "framework/core/events/event_system.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/ui/ui_id.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/panels/button_hooks.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {

namespace {
// Without a player record the level goes out as "0", so the event is sent either way.
void ReportOffer(bool started) {
    PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData();
    const std::string level = record ? std::to_string(record->curLevel) : std::string("0");
    Velorn::DataAnalysisMgr::CustomEventDic(
        "game_special", Velorn::EventParams{{"is_start", started ? "true" : "false"}, {"game_id", level}});
}
}  // namespace

void CheatPlayVideoPanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    OpenDependPanel(Velorn::EngineUI::MaskPanel, -1);
    HookOnce(m_BtnPlay, engine::Bind(this, &CheatPlayVideoPanel::OnPlayClick));
    HookOnce(m_BtnCloses, engine::Bind(this, &CheatPlayVideoPanel::OnCloseClick));
}

void CheatPlayVideoPanel::OnPlayClick() {
    ReportOffer(true);
    GameplayMgr* gameplay = GameplayMgr::Existing();
    // In the cheat mode the press has already been reported as a start, though no ad is played.
    if (gameplay && gameplay->IsCheating()) {
        CloseSelfPanel();
        return;
    }
    // This call leaves the panel open; OnVideoSuccess is what closes it.
    Velorn::AdsMgr::S()->PlayRewardAdWithGroup(
        kAdTag, kRewardedGroup, Velorn::Run<bool>(this, &CheatPlayVideoPanel::OnVideoSuccess), nullptr);
}

void CheatPlayVideoPanel::OnVideoSuccess(bool clicked) {
    CloseSelfPanel();
}

void CheatPlayVideoPanel::OnCloseClick() {
    ReportOffer(false);
    CloseSelfPanel();
}

void CheatPlayVideoPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    Velorn::UIMgr* mgr = Velorn::UIMgr::Existing();
    // With no UI manager there is nothing to switch between, so the event is not sent either.
    if (!mgr) return;
    mgr->ClosePanelAsUIID(UIID::LevelPanelABTest);
    Velorn::EventSystem::S()->Send(EventID::OnUpdateSmallGameData, {});
    mgr->OpenTopPanel(UIID::SmallGamePanel);
}

}  // namespace Halvane::Game
