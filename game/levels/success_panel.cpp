/*
 * Runs the panel shown after a won small game: it swaps the ads while open, and its continue
 * button leads to the next panel. OnContinueBtnClick makes that choice for the button and for both
 * ad callbacks. OpenBackgroundPanel stands apart and offers a background when the level and the
 * number of games passed match a table entry.
 */
#include "game/levels/success_panel.h"

#include "engine/core/debug_log.h"
#include "framework/ads/ads_mgr.h"
#include "framework/core/format/string_format.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "game/levels/background_data.h"
#include "game/levels/level_ads.h"
#include "game/levels/level_record.h"
#include "game/levels/small_game_manager.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {
namespace {

constexpr const char* kBanner = "Banner0";
constexpr const char* kMRec = "MRec0";

}  // namespace

void SuccessPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    if (m_ContinueBtn)
        m_ContinueBtn->onClick += engine::Delegate<void()>(this, &SuccessPanel::OnContinueAction);
}

void SuccessPanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    Velorn::AdsMgr::S()->HideBanner(kBanner);
    Velorn::AdsMgr::S()->ShowMRec(kMRec, 1);
}

void SuccessPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    // Mirrors OnPanelOpen with the same two names, so the banner hidden there returns once the
    // panel closes.
    Velorn::AdsMgr::S()->HideMRec(kMRec);
    Velorn::AdsMgr::S()->ShowBanner(kBanner);
}

void SuccessPanel::OnContinueAction() {
    // Organic players got theirs after the win, when one was ready.
    if (LevelAds::IsNonOrganicUser() && !GameplayMgr::CheatFlag())
        LevelAds::PlayInterAd("SuccessPanelInterAD", CurLevel());
    OnContinueBtnClick();
    CloseSelfPanel();
}

void SuccessPanel::OnContinueBtnClick() {
    // With every small game of the level finished the player goes to the main panel; otherwise the
    // small-game panel opens on top for the next one.
    if (SmallGameManager::S()->IsFinishedCurrentLevelAllSmalllGame())
        Velorn::UIMgr::S()->OpenPanel(UIID::MainGamePanel);
    else
        Velorn::UIMgr::S()->OpenTopPanel(UIID::SmallGamePanel);
}

// The flag is ignored, so both outcomes continue.
void SuccessPanel::LookRewardADCallBack(bool) {
    OnContinueBtnClick();
}

void SuccessPanel::LookInterADCallBackMethod() {
    OnContinueBtnClick();
}

void SuccessPanel::OpenBackgroundPanel(const Velorn::Run<>& callback) {
    std::shared_ptr<BackgroundData> data = BackgroundData::Load();
    PlayerInfoData* record = LevelRecord();
    // Without the table or the record, as without a matching entry below, the method returns
    // without running the callback.
    if (!data || !record) return;
    const int level = CurLevel();
    const int passed = record->GetUserPassCurrentLevelSmallGameCount();
    const BackGroundFindData* offer = nullptr;
    for (const BackGroundFindData& entry : data->m_BackGroundFindNums) {
        // Table levels are one lower than CurLevel(): an entry with level 4 and count 2 matches at
        // level 5 after two passed games. If entries repeat, the first one wins.
        if (entry.level + 1 == level && entry.count == passed) {
            offer = &entry;
            break;
        }
    }
    if (!offer) return;
    Velorn::UIMgr::S()->OpenTopPanel(
        UIID::GetBackgroundPanel, nullptr,
        engine::ObjectArray{offer->backgroundImgNum, callback, Velorn::Run<>(nullptr)});
    engine::Debug::Log("埋点，上报广告关卡ID");
    // Sent only when an offer was found. The value uses the table's numbering, so level 5 with two
    // games passed is reported as "4_2".
    Velorn::DataAnalysisMgr::CustomEventDic(
        "gt_background_adshow",
        Velorn::EventParams{{"gt_background_adshow", Velorn::Format("{0}_{1}", level - 1, passed)}});
}

}  // namespace Halvane::Game
