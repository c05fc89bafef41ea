// The small-game panel's template: a title bar over the game, the again and skip buttons below it,
// a tip card and the input mask. It has no backdrop: the game's scene shows through.
#include "engine/assets/resources.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/small_game_panel.h"
#include "game/shell/game_ui_nodes.h"

namespace Halvane::Game {

namespace {
constexpr const char* kPath = "UI/Panels/GamePanels/SmallGamePanel/SmallGamePanel";

void BuildSmallGamePanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<SmallGamePanel>();

    engine::GameObject* bar = GameUI::Node("TitleBar", root, {750, 150}, {0, 592})->gameObject();
    GameUI::Plate(bar, GameUI::kDeep)->raycastTarget = false;
    panel->m_TitleText = GameUI::Label("Title", bar, "", 44, {700, 120}, {0, 0}, GameUI::kText);

    engine::GameObject* tip = GameUI::Node("TipCard", root, {620, 120}, {0, 430})->gameObject();
    GameUI::Plate(tip, GameUI::kAccent)->raycastTarget = false;
    panel->m_TipsImg = engine::AsRectTransform(tip);
    panel->m_TipsText = GameUI::Label("TipText", tip, "", 34, {580, 100}, {0, 0}, GameUI::kBackground);

    panel->m_AgainBtn =
        GameUI::TranslatedButton("AgainButton", root, "SmallGamePanel_Again", {300, 100}, {-190, -580});
    panel->m_JumpBtn =
        GameUI::TranslatedButton("SkipButton", root, "SmallGamePanel_Skip", {300, 100}, {190, -580});

    // Last, so that it lies over everything while it shows.
    auto* mask =
        Velorn::UITemplates::StretchedNode("Mask", root)->gameObject()->AddComponent<engine::Image>();
    mask->color = engine::Color(0, 0, 0, 0);
    panel->m_MaskObj = mask->gameObject();
    mask->gameObject()->SetActive(false);
}
}  // namespace

void RegisterSmallGamePanelTemplate() {
    engine::Resources::RegisterTemplate(kPath, BuildSmallGamePanel);
}

}  // namespace Halvane::Game
