// LosePanel: opened by the board when no piece fits. It shows the stuck pieces as the render
// camera films them and offers a rewarded video that swaps them for three one-block pieces, or
// giving up, which ends the game. It answers the board with OnLosePanelClick.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/ui/abstract_anim_panel.h"

namespace Halvane::Game {

class LosePanel : public Velorn::AbstractAnimPanel {
  public:
    // The board's choices.
    static constexpr int kTakePieces = 0;
    static constexpr int kGiveUp = 1;

    // Set in the template.
    engine::Ref<engine::Button> m_QuitButton;
    engine::Ref<engine::Button> m_ChangePuzzleButton;
    engine::Ref<engine::RawImage> m_RawImg;

    void OnChangePuzzleBtnClick();
    // The rewarded video was watched.
    void OnRewardAdSuccess(bool clicked);
    void OnQuitBtnClick();

  protected:
    void OnUIInit() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;
};

void RegisterLosePanelTemplate();

}  // namespace Halvane::Game
