// The small-game panel's template: a title bar over the game with the again button at its left and
// the skip button at its right, a tip card and the input mask. It has no backdrop: the game's scene
// shows through, and the buttons stay in the bar, off the game and off the banner.
#include "engine/assets/resources.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/small_game_panel.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {

namespace {
constexpr const char* kPath = "UI/Panels/GamePanels/SmallGamePanel/SmallGamePanel";
constexpr engine::Vector2 kBarAt{0, 592};
constexpr engine::Vector2 kButtonSize{160, 90};
// Each button 15 from its edge of the 750 wide bar, the title between them.
constexpr float kButtonX = 375 - 15 - kButtonSize.x / 2;
constexpr engine::Vector2 kTitleSize{2 * (kButtonX - kButtonSize.x / 2) - 20, 120};
constexpr int kTitleFontSize = 44;
constexpr int kTitleMinFontSize = 30;

void BuildSmallGamePanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<SmallGamePanel>();

    engine::GameObject* bar = GameUI::Node("TitleBar", root, {750, 150}, kBarAt)->gameObject();
    GameUI::Plate(bar, GameUI::kDeep)->raycastTarget = false;
    engine::Text* title = GameUI::Label("Title", bar, "", kTitleFontSize, kTitleSize, {0, 0}, GameUI::kText);
    // A game may retitle itself with a longer text.
    title->resizeTextForBestFit = true;
    title->resizeTextMinSize = kTitleMinFontSize;
    title->resizeTextMaxSize = kTitleFontSize;
    panel->m_TitleText = title;

    engine::GameObject* tip = GameUI::Node("TipCard", root, {620, 120}, {0, 430})->gameObject();
    GameUI::Plate(tip, GameUI::kAccent)->raycastTarget = false;
    panel->m_TipsImg = engine::AsRectTransform(tip);
    panel->m_TipsText = GameUI::Label("TipText", tip, "", 34, {580, 100}, {0, 0}, GameUI::kBackground);

    panel->m_AgainBtn = GameUI::TranslatedButton("AgainButton", root, "SmallGamePanel_Again", kButtonSize,
                                                 {-kButtonX, kBarAt.y});
    panel->m_JumpBtn = GameUI::TranslatedButton("SkipButton", root, "SmallGamePanel_Skip", kButtonSize,
                                                {kButtonX, kBarAt.y});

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
