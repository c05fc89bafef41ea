// The logo panel's template: the game's name over a dark backdrop, a loading bar that fills from the
// left and a loading icon below it.
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "game/shell/start/logo_panel.h"

namespace Halvane::Game {

namespace {
constexpr const char* kLogoPanelPath = "UI/Panels/LogoPanel/LogoPanel";
// Shared by the plate and the fill, so a full bar covers its plate exactly; at a fill amount of
// 0.25 it shows 120 of the 480 units.
constexpr engine::Vector2 kBarSize{480, 24};

void BuildLogoPanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<LogoPanel>();
    panel->m_BgImg = GameUI::Backdrop(root, GameUI::kBackground);
    GameUI::Label("Title", root, "<b>Wendrix</b>", 96, {700, 140}, {0, 160}, GameUI::kAccent);

    engine::GameObject* bar = GameUI::Node("LoadingBar", root, kBarSize, {0, -300})->gameObject();
    // The plate, the fill and the icon are display only, so they are kept from taking pointer
    // hits.
    GameUI::Plate(bar, GameUI::kDeep)->raycastTarget = false;
    auto* fill = GameUI::Node("Fill", bar, kBarSize)->gameObject()->AddComponent<engine::Image>();
    // The fill amount shows only on an image of the Filled type; with another type the bar would
    // not follow the progress.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->color = GameUI::kAccent;
    fill->raycastTarget = false;
    // LogoPanel drives the bar through this reference and skips it when unset, so without this
    // line progress would go unseen.
    panel->m_ProgressBar = fill;

    auto* icon =
        GameUI::Node("LoadingIcon", root, {56, 56}, {0, -390})->gameObject()->AddComponent<engine::Image>();
    icon->sprite = engine::Resources::Load<engine::Sprite>("UI/Common/Circle");
    icon->color = GameUI::kMuted;
    icon->raycastTarget = false;
    panel->m_LoadingIcon = icon;
}
}  // namespace

void RegisterLogoPanelTemplate() {
    engine::Resources::RegisterTemplate(kLogoPanelPath, BuildLogoPanel);
}

}  // namespace Halvane::Game
