// The success panel's template: a star over the game's backdrop, the praise and the continue button.
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/success_panel.h"
#include "game/shell/game_ui_nodes.h"

namespace Halvane::Game {

namespace {
constexpr const char* kPath = "UI/Panels/GamePanels/SuccessPanel/SuccessPanel";

void BuildSuccessPanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<SuccessPanel>();
    GameUI::Backdrop(root, GameUI::kBackground)->raycastTarget = true;

    auto* star =
        GameUI::Node("Star", root, {260, 260}, {0, 230})->gameObject()->AddComponent<engine::Image>();
    star->sprite = engine::Resources::Load<engine::Sprite>("UI/Levels/Star");
    star->color = GameUI::kAccent;
    star->raycastTarget = false;
    GameUI::Translate(GameUI::Label("Title", root, "", 64, {700, 120}, {0, 20}, GameUI::kText),
                      "SuccessPanel_Title");

    panel->m_ContinueBtn =
        GameUI::TranslatedButton("ContinueButton", root, "SuccessPanel_Continue", {380, 110}, {0, -300});
}
}  // namespace

void RegisterSuccessPanelTemplate() {
    engine::Resources::RegisterTemplate(kPath, BuildSuccessPanel);
}

}  // namespace Halvane::Game
