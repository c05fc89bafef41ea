// CheatPlayVideoPanel: the level map's offer of a rewarded video before the level's small games.
// Playing the video (or, in the cheat mode, the play button alone) or declining closes it; however
// it closes, the level map goes and the small-game panel opens with its entry picked again.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "framework/ui/abstract_anim_panel.h"

namespace Halvane::Game {

class CheatPlayVideoPanel : public Velorn::AbstractAnimPanel {
  public:
    static constexpr const char* kAdTag = "CheatPlayVideo";
    static constexpr int kRewardedGroup = 1;

    engine::Ref<engine::Button> m_BtnPlay;
    engine::Ref<engine::Button> m_BtnCloses;

    void OnPlayClick();
    void OnCloseClick();
    // The rewarded video was watched to its end.
    void OnVideoSuccess(bool clicked);

  protected:
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;
};

}  // namespace Halvane::Game
