/*
 * Closes one game and leads into the next. Opening reads the last and best score from the level
 * record, works out the prop grant from them, reports the end and may bring up an interstitial ad.
 * The grant is only shown at that point; it reaches the record when the next button is tapped.
 */
#include "game/woodblock/game_end_panel.h"

#include <string>

#include "framework/core/events/event_system.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "game/levels/level_ads.h"
#include "game/levels/level_record.h"
#include "game/levels/level_reports.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/woodblock/board_state.h"
#include "game/woodblock/game_audio_mgr.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"

namespace Halvane::Game {

namespace {

constexpr const char* kGameType = "specialLevel";
// The mode's id in the level reports.
constexpr int kGameId = 10086;
constexpr const char* kInterTag = "GameEndSandPanelInter";

void ShowCount(const engine::Ref<engine::Text>& text, int count) {
    if (engine::Text* t = text.get()) t->text = "+" + std::to_string(count);
}

void ReportSkill(const char* item, int number, int endType) {
    Velorn::DataAnalysisMgr::CustomEventDic(
        "w_skill_get",
        Velorn::EventParams{
            {"item", item}, {"type", std::to_string(endType)}, {"number", std::to_string(number)}});
}

}  // namespace

void GameEndPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    if (engine::Button* b = m_NextBtn.get())
        b->onClick += engine::Delegate<void()>(this, &GameEndPanel::OnNextBtnClick);
}

void GameEndPanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractPanel::OnPanelOpen(args);
    GameAudioMgr::S()->PlayOneShot(GameAudioClips::OpenPanel);
    const PlayerInfoData* record = LevelRecord();
    m_CurScore = record ? record->lastScore : 0;
    m_BestScore = record ? record->bastScore : 0;
    if (engine::Text* t = m_CurScoreText.get()) t->text = std::to_string(m_CurScore);
    if (engine::Text* t = m_BestScoreText.get()) t->text = std::to_string(m_BestScore);
    // Needs both scores set above, since the grant is chosen by comparing them.
    SetPop();
    // The game ended in a failure, so it is not reported as won.
    LevelReports::GameEnd("failure", kGameType, kGameId, false, "failure");

    const int level = record ? record->curLevel : 1;
    // Non-organic users get the ad request at once. Others get it only when one is ready for their
    // level, after a notice and a delay of 1.5 seconds.
    if (LevelAds::IsNonOrganicUser()) {
        LevelAds::PlayInterAd(kInterTag, level);
    } else if (LevelAds::OrganicInterReady(level)) {
        LevelAds::ShowAdComing();
        LevelAds::PlayInterAdAfter(kInterTag, level, kOrganicInterDelay);
    }
}

void GameEndPanel::SetPop() {
    // A tie counts as reaching the best: 80 against 100 grants 2 of each prop with end type 1, 100
    // against 100 grants 4 with type 2. Without a record both scores are 0, which is a tie as
    // well.
    const bool belowBest = m_CurScore < m_BestScore;
    const int props = belowBest ? kBelowBestProps : kBestProps;
    m_EndType = belowBest ? 1 : 2;
    m_AddBomCount = m_AddRotateCount = m_AddClearCount = props;
    Velorn::DataAnalysisMgr::CustomEventDic("w_play_end",
                                            Velorn::EventParams{{"item", std::to_string(m_EndType)}});
    ShowCount(m_BomCountText, m_AddBomCount);
    ShowCount(m_RotateCountText, m_AddRotateCount);
    ShowCount(m_ClearCountText, m_AddClearCount);
}

void GameEndPanel::OnNextBtnClick() {
    LevelReports::GameStart("failureRestartGame", kGameType, kGameId);
    CloseSelfPanel();
    AddPop();
    ChangeBoardState(WoodenCtrlFsmState::Game);
}

void GameEndPanel::AddPop() {
    // The counts were fixed by SetPop when the panel opened. Without a record nothing is added,
    // though the reports and the event below still go out.
    if (PlayerInfoData* record = LevelRecord()) {
        record->AddRotateCount(m_AddRotateCount);
        record->AddBomCount(m_AddBomCount);
        record->AddClearerCount(m_AddClearCount);
    }
    ReportSkill("1", m_AddBomCount, m_EndType);
    ReportSkill("2", m_AddRotateCount, m_EndType);
    // Sent after the record has changed, so that a listener reading it finds the new counts.
    Velorn::EventSystem::S()->Send(EventID::OnPopChange);
}

// Closing sends the board to its Game state even when the button was not used, but this path does
// not call AddPop, so it grants no props.
void GameEndPanel::OnClose() {
    AbstractPanel::OnClose();
    ChangeBoardState(WoodenCtrlFsmState::Game);
}

}  // namespace Halvane::Game
