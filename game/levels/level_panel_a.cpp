/*
 * Runs a single scrolling list of level markers through the same LevelMap functions as LevelPanel,
 * but without pages or a page turn. OnUIInit collects and initialises the markers, and OnPanelOpen
 * scrolls the list to the current level. The continue button asks for an interstitial ad, then
 * opens the next panel and closes this one.
 */
#include "game/levels/level_panel_a.h"

#include "framework/ads/ads_mgr.h"
#include "game/levels/level_ads.h"
#include "game/levels/level_panel.h"
#include "game/levels/level_record.h"
#include "game/shell/gameplay/gameplay_mgr.h"

namespace Halvane::Game {
namespace {

// Every marker of the list is numbered from this.
constexpr int kStartNumber = 45;
// The level at the bottom of the list.
constexpr float kListLevels = 100.0f;
constexpr int kInterGroup = 2;

}  // namespace

void LevelPanelA::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    m_LevelItemList = LevelMap::CollectItems(LevelItemsContent);
    if (m_SettingBtn) m_SettingBtn->onClick += engine::Delegate<void()>(&LevelMap::OpenSettings);
    if (m_ContinueBtn)
        m_ContinueBtn->onClick += engine::Delegate<void()>(this, &LevelPanelA::OnContinueAction);
    UpdateLevelItemState();
}

void LevelPanelA::UpdateLevelItemState() {
    LevelMap::InitItems(m_LevelItemList, kStartNumber);
}

void LevelPanelA::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    // Position 1 is the top of the list and 0 the bottom: level 25 gives 0.75, a quarter of the
    // way down.
    if (m_sr) m_sr->verticalNormalizedPosition(1.0f - static_cast<float>(CurLevel()) / kListLevels);
}

// The ad's callback ignores its result, so going on does not depend on the ad. The ad callbacks
// declared in the class call OnContinueBtnClick instead, which asks for no further ad.
void LevelPanelA::OnContinueAction() {
    if (!GameplayMgr::CheatFlag())
        Velorn::AdsMgr::S()->PlayInterAdWithGroup("ChoiceLevelPanel_Continue", kInterGroup,
                                                  Velorn::Run<bool>([](bool) {}), CurLevel(),
                                                  LevelAds::kInterPlacement);
    OnContinueBtnClick();
}

void LevelPanelA::OnContinueBtnClick() {
    LevelMap::OpenSmallGamesOrNextChat();
    CloseSelfPanel();
}

}  // namespace Halvane::Game
