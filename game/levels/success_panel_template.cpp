// The success panel's template: a star over the game's backdrop, the praise and the continue button.
// The MRec shows across the screen's middle while the panel is open: the star and the praise stand
// above it, the continue button below it.
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/success_panel.h"
#include "game/shell/ads/ad_view_area.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {

namespace {
constexpr const char* kPath = "UI/Panels/GamePanels/SuccessPanel/SuccessPanel";
constexpr engine::Vector2 kStarSize{260, 260};
constexpr engine::Vector2 kTitleSize{700, 120};
constexpr engine::Vector2 kContinueSize{380, 110};
constexpr float kAboveMRec = AdViewArea::kMRecHalfHeight + AdViewArea::kClearance;
constexpr float kTitleY = kAboveMRec + kTitleSize.y / 2;
constexpr float kStarY = kTitleY + kTitleSize.y / 2 + kStarSize.y / 2;
constexpr float kContinueY = -300;
static_assert(kContinueY + kContinueSize.y / 2 <= -kAboveMRec, "the continue button stands below the MRec");

void BuildSuccessPanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<SuccessPanel>();
    GameUI::Backdrop(root, GameUI::kBackground)->raycastTarget = true;

    auto* star =
        GameUI::Node("Star", root, kStarSize, {0, kStarY})->gameObject()->AddComponent<engine::Image>();
    star->sprite = engine::Resources::Load<engine::Sprite>("UI/Levels/Star");
    star->color = GameUI::kAccent;
    star->raycastTarget = false;
    GameUI::Translate(GameUI::Label("Title", root, "", 64, kTitleSize, {0, kTitleY}, GameUI::kText),
                      "SuccessPanel_Title");

    panel->m_ContinueBtn = GameUI::TranslatedButton("ContinueButton", root, "SuccessPanel_Continue",
                                                    kContinueSize, {0, kContinueY});
}
}  // namespace

void RegisterSuccessPanelTemplate() {
    engine::Resources::RegisterTemplate(kPath, BuildSuccessPanel);
}

}  // namespace Halvane::Game
