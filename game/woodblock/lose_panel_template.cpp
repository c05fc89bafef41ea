// The lose panel's template: a dim, and a card with the picture of the stuck pieces, the video
// button that swaps them for single blocks, and the give-up button.
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "game/shell/panels/panel_parts.h"
#include "game/woodblock/lose_panel.h"
#include "game/woodblock/wood_panel_parts.h"

namespace Halvane::Game {

namespace {

constexpr const char* kLosePanelPath = "UI/Panels/Panels/LosePanel";

void BuildLosePanel(engine::GameObject* root) {
    auto* panel = PanelParts::AnimatedPanelRoot<LosePanel>(root, "LosePanel");
    WoodPanelParts::Dim(root);
    engine::GameObject* card = PanelParts::Card(root, {640, 640});
    PanelParts::KeyLabel("Title", card, "LosePanel_Title", 44, {580, 70}, {0, 250})->color = GameUI::kAccent;
    PanelParts::KeyLabel("Text", card, "LosePanel_Text", 28, {580, 80}, {0, 180});
    engine::GameObject* frame = GameUI::Node("Frame", card, {572, 172}, {0, 40})->gameObject();
    GameUI::Plate(frame, WoodPanelParts::kWoodDark)->raycastTarget = false;
    auto* picture = GameUI::Node("RawImg", frame, {560, 160})->gameObject()->AddComponent<engine::RawImage>();
    picture->raycastTarget = false;
    panel->m_RawImg = picture;
    panel->m_ChangePuzzleButton = PanelParts::KeyButton("ChangePuzzleButton", card, "LosePanel_Video",
                                                        PanelParts::kWideButton, {0, -120});
    panel->m_QuitButton = PanelParts::KeyButton("QuitButton", card, "LosePanel_Quit", {300, 80}, {0, -240});
}

}  // namespace

void RegisterLosePanelTemplate() {
    engine::Resources::RegisterTemplate(kLosePanelPath, BuildLosePanel);
}

}  // namespace Halvane::Game
