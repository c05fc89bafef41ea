// The end panel's template: a card with the game's score and the best, the three props granted,
// and the button that starts the next game.
#include "engine/assets/resources.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "game/shell/panels/panel_parts.h"
#include "game/woodblock/game_end_panel.h"
#include "game/woodblock/wood_panel_parts.h"

namespace Halvane::Game {

namespace {

// The key the builder is registered under; whatever opens the panel by path has to use the same
// string.
constexpr const char* kGameEndPanelPath = "UI/Panels/Panels/GameEndPanel";

// A prop's square and the count granted under it.
engine::Text* PropGrant(engine::GameObject* card, const std::string& name, const std::string& key, float x) {
    engine::GameObject* prop = GameUI::Node(name, card, {150, 150}, {x, -60})->gameObject();
    // The plate is decoration and must not catch taps.
    GameUI::Plate(prop, WoodPanelParts::kWood)->raycastTarget = false;
    PanelParts::KeyLabel("Name", prop, key, 26, {150, 40}, {0, 30});
    // Left empty here, as SetPop writes the "+2" or "+4" when the panel opens. The text is
    // returned so that the caller can bind it to the panel.
    return GameUI::Label("Count", prop, "", 40, {150, 56}, {0, -30}, GameUI::kAccent);
}

void BuildGameEndPanel(engine::GameObject* root) {
    // The panel component comes first because the lines below store their texts and the button in
    // it.
    auto* panel = PanelParts::PanelRoot<GameEndPanel>(root);
    WoodPanelParts::Dim(root);
    engine::GameObject* card = PanelParts::Card(root, {640, 720});
    PanelParts::KeyLabel("Title", card, "GameEndPanel_Title", 48, {580, 70}, {0, 290})->color =
        GameUI::kAccent;
    PanelParts::KeyLabel("ScoreLabel", card, "GameEndPanel_Score", 28, {280, 40}, {-140, 210});
    // The "0" is a placeholder that OnPanelOpen overwrites with the score.
    panel->m_CurScoreText =
        GameUI::Label("CurScoreText", card, "0", 52, {280, 70}, {-140, 150}, GameUI::kText);
    PanelParts::KeyLabel("BestLabel", card, "GameEndPanel_Best", 28, {280, 40}, {140, 210});
    panel->m_BestScoreText =
        GameUI::Label("BestScoreText", card, "0", 52, {280, 70}, {140, 150}, GameUI::kText);
    // Columns 150 wide and set 190 apart leave a gap of 40 between neighbours; a wider prop needs
    // a wider step.
    panel->m_BomCountText = PropGrant(card, "Bomb", "GameEndPanel_Bomb", -190);
    panel->m_RotateCountText = PropGrant(card, "Rotate", "GameEndPanel_Rotate", 0);
    panel->m_ClearCountText = PropGrant(card, "Clear", "GameEndPanel_Clear", 190);
    // No click handler is attached here: OnUIInit does that through m_NextBtn, and skips it if the
    // reference is empty.
    panel->m_NextBtn =
        PanelParts::KeyButton("NextBtn", card, "GameEndPanel_Next", PanelParts::kWideButton, {0, -260});
}

}  // namespace

void RegisterGameEndPanelTemplate() {
    engine::Resources::RegisterTemplate(kGameEndPanelPath, BuildGameEndPanel);
}

}  // namespace Halvane::Game
