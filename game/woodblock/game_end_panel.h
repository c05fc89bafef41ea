// GameEndPanel: follows a lost wooden-block game once the board has cleared. It shows the game's
// score and the best, grants props (more for reaching the best) and starts the next game, which
// the board begins when the panel closes.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_panel.h"

namespace Halvane::Game {

class GameEndPanel : public Velorn::AbstractPanel {
  public:
    // Props of each kind for a game below the best, and for one that reached it.
    static constexpr int kBelowBestProps = 2;
    static constexpr int kBestProps = 4;
    static constexpr float kOrganicInterDelay = 1.5f;

    // Set in the template.
    engine::Ref<engine::Text> m_BestScoreText;
    engine::Ref<engine::Text> m_CurScoreText;
    engine::Ref<engine::Button> m_NextBtn;
    engine::Ref<engine::Text> m_BomCountText;
    engine::Ref<engine::Text> m_RotateCountText;
    engine::Ref<engine::Text> m_ClearCountText;

    int m_BestScore = 0;
    int m_CurScore = 0;
    int m_AddBomCount = 0;
    int m_AddRotateCount = 0;
    int m_AddClearCount = 0;
    // 1: below the best; 2: reached or beat it.
    int m_EndType = 0;

    void OnNextBtnClick();

  protected:
    void OnUIInit() override;
    // [the board model], which the panel does not read.
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;

  private:
    void SetPop();
    void AddPop();
};

void RegisterGameEndPanelTemplate();

}  // namespace Halvane::Game
