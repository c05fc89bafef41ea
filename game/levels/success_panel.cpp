#include "game/levels/success_panel.h"

#include "framework/ads/ads_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "game/levels/level_ads.h"
#include "game/levels/level_record.h"
#include "game/levels/small_game_manager.h"
#include "game/shell/gameplay_mgr.h"
#include "game/shell/ui_id.h"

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
    if (SmallGameManager::S()->IsFinishedCurrentLevelAllSmalllGame())
        Velorn::UIMgr::S()->OpenPanel(UIID::MainGamePanel);
    else
        Velorn::UIMgr::S()->OpenTopPanel(UIID::SmallGamePanel);
}

}  // namespace Halvane::Game
