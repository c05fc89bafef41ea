/*
 * Handles the two ways on from a lost level. Opening reports the loss and may hold the again
 * button back. A skip goes through a rewarded video, or straight on, to
 * LookRewardADCallBackMethod, which moves the record forward and opens what follows. Again may
 * request an interstitial, then reports a new start and reopens the main game panel for the same
 * level. Both ways close this panel.
 */
#include "game/levels/faild_panel.h"

#include "engine/core/game_object.h"
#include "framework/ads/ads_mgr.h"
#include "framework/core/events/event_system.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/install_referrer_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "game/levels/chat_mgr.h"
#include "game/levels/delayed_button.h"
#include "game/levels/level_record.h"
#include "game/levels/level_reports.h"
#include "game/shell/gameplay/chat_mode_hooks.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {

namespace {

constexpr const char* kGameType = "mainGameLevel";
constexpr float kAgainDelaySeconds = 3;

}  // namespace

void FaildPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    if (m_ContinueBtn)
        m_ContinueBtn->onClick += engine::Delegate<void()>(this, &FaildPanel::OnContinueBtnPressed);
    if (m_AgainBtn) m_AgainBtn->onClick += engine::Delegate<void()>(this, &FaildPanel::OnAgainBtnPressed);
}

void FaildPanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    // When the button shows normally no routine starts, and the handle stays empty, which Stop
    // accepts.
    if (!ChatMgr::S()->FaildPanelAgainBtnIsNormalShow()) m_DelayHandle = AgainBtnDelayShow();
    LevelReports::GameEnd("failure", kGameType, CurLevel(), false, "failure");
}

void FaildPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    DelayedButton::Stop(this, m_DelayHandle);
}

engine::RoutineHandle FaildPanel::AgainBtnDelayShow() {
    return DelayedButton::Start(this, m_AgainBtn, kAgainDelaySeconds);
}

void FaildPanel::OnContinueBtnPressed() {
    const int level = CurLevel();
    Velorn::DataAnalysisMgr::CustomEventDic("skip_mini_game",
                                            Velorn::EventParams{{"game_id", std::to_string(level)}});
    // Level 1 and cheat mode go straight to the reward step, with no video requested.
    if (level == 1 || GameplayMgr::CheatFlag()) {
        LookRewardADCallBackMethod(true);
        return;
    }
    Velorn::AdsMgr::S()->PlayRewardAd("FaildPanel_JumpLevel",
                                      Velorn::Run<bool>(this, &FaildPanel::LookRewardADCallBackMethod),
                                      nullptr, "Reward0");
}

void FaildPanel::LookRewardADCallBackMethod(bool result) {
    if (PlayerInfoData* record = LevelRecord()) {
        // The pass has to be counted before the level moves on: with curLevel at 7 it is credited
        // to "7", and only then is 1 added. Saving comes last so that it covers both changes.
        record->UpdateLevelPassCount(std::to_string(record->curLevel), 1);
        record->AddLevel(1);
        SaveLevelRecord();
    }
    if (ChatModeHooks::IsCurrentLevelHaveSmallGame()) {
        Velorn::EventSystem::S()->Send(EventID::OnUpdateSmallGameData);
        Velorn::UIMgr::S()->OpenTopPanel(UIID::SmallGamePanel);
    } else {
        Velorn::UIMgr::S()->OpenPanel(UIID::MainGamePanel);
    }
    CloseSelfPanel();
}

void FaildPanel::OnAgainBtnPressed() {
    if (Velorn::InstallReferrerMgr::S()->isNonOrganicUser())
        Velorn::AdsMgr::S()->PlayInterAdWithGroup("FaildPanel_Again", 2, nullptr, CurLevel(), "Inter0");
    OnAgainBtnClick();
}

void FaildPanel::OnAgainBtnClick() {
    CloseSelfPanel();
    LevelReports::GameStart("failureRestartGame", kGameType, CurLevel());
    Velorn::UIMgr::S()->OpenPanel(UIID::MainGamePanel);
}

}  // namespace Halvane::Game
