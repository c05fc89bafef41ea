// The review panel's template: a card with a title, a question, five stars, a close button and the
// confirm button, over the framework's mask.
#include "engine/assets/resources.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "game/shell/panels/panel_parts.h"
#include "game/shell/panels/panel_templates.h"
#include "game/shell/panels/review_panel.h"

namespace Halvane::Game {

namespace {
constexpr const char* kReviewPanelPath = "UI/Panels/GamePanels/ReviewPanel/ReviewPanel";

void BuildReviewPanel(engine::GameObject* root) {
    auto* panel = PanelParts::PanelRoot<ReviewPanel>(root);
    engine::GameObject* card = PanelParts::Card(root, {640, 640});
    PanelParts::KeyLabel("Title", card, "Review_Title", 48, {540, 80}, {0, 240})->color = GameUI::kAccent;
    PanelParts::KeyLabel("Question", card, "Review_Content", 32, {560, 140}, {0, 110});
    panel->m_StarToggles = PanelParts::StarRow(card, 5, {0, -40});
    panel->m_BtnSure =
        PanelParts::KeyButton("SureButton", card, "Review_Confirm", PanelParts::kWideButton, {0, -210});
    panel->m_BtnClose = PanelParts::CloseButton(card);
}
}  // namespace

void RegisterReviewPanelTemplate() {
    engine::Resources::RegisterTemplate(kReviewPanelPath, BuildReviewPanel);
}

}  // namespace Halvane::Game
