// LevelPanel: the level map after a won chat level: two pages of level markers (the page of the
// current level shown), a page turn when the player reaches a new page, a continue button to the
// level's small games or the next chat level, a settings button and, from level 5 on, the
// wooden-block mode's button. Every open is a fresh panel whose markers are set from the player
// record. Registered as the map of the game (single instance, not cached).
#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "framework/ui/abstract_anim_panel.h"
#include "game/levels/level_item.h"

namespace Halvane::Game {

class LevelPanel : public Velorn::AbstractAnimPanel {
  public:
    std::vector<engine::Ref<LevelItem>> m_LevelItemList;
    // One container of markers per page.
    std::vector<engine::Ref<engine::Transform>> LevelItemsContent;
    // The page roots.
    std::vector<engine::Ref<engine::RectTransform>> Contents;
    engine::Ref<engine::Button> m_SettingBtn;
    engine::Ref<engine::Button> m_ContinueBtn;
    engine::Ref<engine::Button> m_WoodGameBtn;
    engine::Ref<engine::RectTransform> m_newMapTips;
    // Levels per page (the first page's markers less one).
    int levelCount = 44;

    void UpdateLevelItemState();
    void OnContinueBtnClick();
    void OnStartWoodGameBtnClick();
    void LookRewardADCallBack(bool result) { OnContinueBtnClick(); }
    void LookInterADCallBackMethod(bool result) { OnContinueBtnClick(); }

  protected:
    void OnUIInit() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;

  private:
    void PlayPageTurn();
};

// What both maps share.
namespace LevelMap {
// The LevelItem of every child of every container, containers in order, children in order.
std::vector<engine::Ref<LevelItem>> CollectItems(
    const std::vector<engine::Ref<engine::Transform>>& containers);
void InitItems(const std::vector<engine::Ref<LevelItem>>& items, int startNum);
// The settings panel, on top.
void OpenSettings();
// The level's small games when it has any (the schedule's entry refreshed first), otherwise the
// next chat level.
void OpenSmallGamesOrNextChat();
}  // namespace LevelMap

// The templates of both maps, at the loose-file paths of the registrations
// "GamePanels/LevelPanel/LevelPanelB" and "GamePanels/LevelPanel/LevelPanelA".
void RegisterLevelPanelTemplates();

}  // namespace Halvane::Game
