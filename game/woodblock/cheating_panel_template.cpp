// The map editor's template: the board as a 10 x 10 grid, the three pieces as 5 x 5 grids below
// it (the panel fills the grids with copies of the hidden template toggle), and the load and
// withdrawal buttons.
#include "engine/assets/resources.h"
#include "engine/ui/layout_group.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "game/shell/panels/panel_parts.h"
#include "game/woodblock/cheating_panel.h"
#include "game/woodblock/wood_panel_parts.h"

namespace Halvane::Game {

namespace {

constexpr const char* kCheatingPanelPath = "UI/Panels/Panels/CheatingPanel";
constexpr float kMapCell = 50;
constexpr float kPuzzleCell = 34;
constexpr float kGap = 4;

engine::GameObject* Grid(const std::string& name, engine::GameObject* parent, int size, float cell,
                         engine::Vector2 offset) {
    const float side = static_cast<float>(size) * (cell + kGap);
    engine::GameObject* go = GameUI::Node(name, parent, {side, side}, offset)->gameObject();
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {cell, cell};
    grid->spacing = {kGap, kGap};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = size;
    return go;
}

// One cell of the editor: dark when off, a light block when ticked.
void BuildToggle(engine::GameObject* go) {
    Velorn::UITemplates::StretchRoot(go)->sizeDelta({kMapCell, kMapCell});
    GameUI::Plate(go, WoodPanelParts::kWoodDark);
    auto* toggle = go->AddComponent<engine::Toggle>();
    engine::GameObject* mark = Velorn::UITemplates::StretchedNode("Checkmark", go)->gameObject();
    engine::Image* block = GameUI::Plate(mark, WoodPanelParts::kSand);
    block->raycastTarget = false;
    toggle->graphic = block;
    toggle->isOn(false);
}

void BuildCheatingPanel(engine::GameObject* root) {
    auto* panel = PanelParts::PanelRoot<CheatingPanel>(root);
    WoodPanelParts::Dim(root);
    engine::GameObject* card = PanelParts::Card(root, {720, 1180});
    // The panel copies it into the grids.
    panel->m_Toggle =
        engine::GameObject::Instantiate("Toggle", BuildToggle, card, false)->GetComponent<engine::Toggle>();
    panel->m_MapToggleC = Grid("MapToggleC", card, CheatingPanel::kMapSize, kMapCell, {0, 250});
    for (int p = 0; p < CheatingPanel::kPuzzleCount; ++p) {
        const float x = static_cast<float>(p - 1) * 225;
        panel->m_Puzzle_C[static_cast<size_t>(p)] =
            Grid("Puzzle_C" + std::to_string(p), card, CheatingPanel::kPuzzleSize, kPuzzleCell, {x, -220});
    }
    panel->m_ConfirmButton =
        PanelParts::KeyButton("ConfirmButton", card, "CheatingPanel_Confirm", {300, 90}, {-160, -470});
    panel->m_SuccessWithDraw =
        PanelParts::KeyButton("SuccessWithDraw", card, "CheatingPanel_WithDraw", {300, 90}, {160, -470});
}

}  // namespace

void RegisterCheatingPanelTemplate() {
    engine::Resources::RegisterTemplate(kCheatingPanelPath, BuildCheatingPanel);
}

}  // namespace Halvane::Game
