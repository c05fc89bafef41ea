// TreasureChestPanel: opens the chest whose countdown ran out during play. The closed box shows
// first, then the content grows out of it with the coins it paid; the coins are granted as it
// opens, the collect button only finishes the show. Opened by the board, which waits meanwhile;
// closing restarts the countdown and gives the board back its play.
#pragma once
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_anim_panel.h"

namespace Halvane::Game {

class TreasureChestPanel : public Velorn::AbstractAnimPanel {
  public:
    // When the content starts to grow out of the box, and when the collect button takes taps.
    static constexpr float kContentAfter = 2;
    static constexpr float kReadyAfter = 2.5f;
    // How long the cash shows before the panel closes.
    static constexpr float kCloseAfterCollect = 2.5f;

    // Set in the template.
    engine::Ref<engine::Button> m_TreasureButton;
    engine::Ref<engine::Text> m_TreasureText;
    engine::Ref<engine::GameObject> m_BoxFx;
    engine::Ref<engine::GameObject> m_CashFx;
    engine::Ref<engine::GameObject> m_BackGround;
    engine::Ref<engine::RectTransform> m_MainPanel;

    // This chest's coins and the coins owned after it.
    int m_CurTreasureCount = 0;
    int m_TotalTreasureCount = 0;

    void OnTreasureButtonClick();

  protected:
    void OnUIInit() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;

  private:
    void ShowContent(int);
    void ContentReady(int);
    void CloseAfterCollect(int) { CloseSelfPanel(); }
};

void RegisterTreasureChestPanelTemplate();

}  // namespace Halvane::Game
