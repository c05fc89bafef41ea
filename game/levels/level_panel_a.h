// LevelPanelA: the other level map, one scrolling list of markers scrolled to the current level. It
// is registered but nothing opens it. Single instance, not cached.
#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "framework/ui/abstract_anim_panel.h"
#include "game/levels/level_item.h"

namespace Halvane::Game {

class LevelPanelA : public Velorn::AbstractAnimPanel {
  public:
    std::vector<engine::Ref<LevelItem>> m_LevelItemList;
    std::vector<engine::Ref<engine::Transform>> LevelItemsContent;
    engine::Ref<engine::Button> m_SettingBtn;
    engine::Ref<engine::Button> m_ContinueBtn;
    engine::Ref<engine::ScrollRect> m_sr;

    void UpdateLevelItemState();
    void OnContinueBtnClick();
    void LookRewardADCallBack(bool result) { OnContinueBtnClick(); }
    void LookInterADCallBackMethod() { OnContinueBtnClick(); }

  protected:
    void OnUIInit() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;

  private:
    void OnContinueAction();
};

}  // namespace Halvane::Game
