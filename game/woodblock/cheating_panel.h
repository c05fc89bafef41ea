// CheatingPanel: the testers' map editor. It shows the board and the three pieces as grids of
// toggles; confirming loads what is ticked into the running board (OnMapSettings). It acts only in
// a debug build or with the debugTools setting; elsewhere it closes as it opens.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "framework/ui/abstract_panel.h"
#include "game/woodblock/board/woodenblock_setting_data.h"

namespace Halvane::Game {

class CheatingPanel : public Velorn::AbstractPanel {
  public:
    static constexpr int kMapSize = 10;
    static constexpr int kPuzzleSize = 5;
    static constexpr int kPuzzleCount = 3;
    // The deployment setting that lets the editor act in a release build.
    static constexpr const char* kSetting = "debugTools";

    template <int N>
    using ToggleGrid = std::array<std::array<engine::Ref<engine::Toggle>, N>, N>;

    // Set in the template.
    engine::Ref<engine::Button> m_ConfirmButton;
    engine::Ref<engine::Button> m_SuccessWithDraw;
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<engine::GameObject> m_MapToggleC;
    std::array<engine::Ref<engine::GameObject>, kPuzzleCount> m_Puzzle_C;

    // [row][column], row 0 the top row.
    ToggleGrid<kMapSize> m_MapToggles;
    std::vector<ToggleGrid<kPuzzleSize>> m_PuzzleToggles;
    std::shared_ptr<WoodenblockSettingData> m_woodenblockSettingData =
        std::make_shared<WoodenblockSettingData>();

    static bool Allowed();

    void OnConfirmBtnClick();
    void OnWithDrawBtnClick();

  protected:
    void OnPanelOpen(const engine::ObjectArray& args) override;

  private:
    engine::Toggle* CopyToggle(engine::GameObject* container);
    bool m_Built = false;
};

void RegisterCheatingPanelTemplate();

}  // namespace Halvane::Game
