// A card with a title, a description and five stars over the framework's mask.
#include "game/shell/panels/panel_templates.h"

#include "engine/assets/resources.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "game/shell/global/rate_panel.h"
#include "game/shell/panels/panel_parts.h"
#include "game/shell/panels/rate_panel.h"

namespace Halvane::Game {

namespace {
// The path under which BuildRatePanel is registered below.
constexpr const char* kRatePanelPath = "UI/Panels/Common/RatePanel";
constexpr engine::Vector2 kCardSize{640, 560};

// Carries the parts from BuildLayout to the builder that called it, which hands them to its own
// panel class.
struct RateLayout {
    engine::GameObject* card = nullptr;
    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    std::vector<engine::Ref<engine::Toggle>> stars;
};

// Shared by both builders, so a change here alters the look of both panels. It knows neither panel
// class and connects no handlers.
RateLayout BuildLayout(engine::GameObject* root) {
    RateLayout layout;
    layout.card = PanelParts::Card(root, kCardSize);
    // The game's panel writes the same text itself; the global one relies on the template.
    layout.title = PanelParts::KeyLabel("Title", layout.card, "RateTitle", 48, {560, 80}, {0, 200});
    layout.title->color = GameUI::kAccent;
    // Starts empty: the game's RatePanel fills it in OnUIInit with the text of "RateDescription".
    layout.description =
        GameUI::Label("Description", layout.card, "", 32, {560, 160}, {0, 70}, GameUI::kText);
    // Five stars, so indices 0 to 4; the game's RatePanel treats index 4 as the full rating.
    layout.stars = PanelParts::StarRow(layout.card, 5, {0, -80});
    return layout;
}
}  // namespace

void BuildRatePanel(engine::GameObject* root) {
    auto* panel = PanelParts::PanelRoot<RatePanel>(root);
    RateLayout layout = BuildLayout(root);
    panel->m_StarToggles = layout.stars;
    panel->m_TitleText = layout.title;
    panel->m_DescribeLabel = layout.description;
}

void BuildStarRatePanel(engine::GameObject* root) {
    // The leading :: picks the global RatePanel; without it the name would mean the class of this
    // namespace.
    auto* panel = PanelParts::AnimatedPanelRoot<::RatePanel>(root, "RatePanel");
    RateLayout layout = BuildLayout(root);
    panel->m_StarToggles = layout.stars;
    panel->m_TitleText = layout.title;
    panel->m_DescribText = layout.description;
    // The tip and the close button exist only for the global panel, so they stay out of the shared
    // layout.
    panel->m_RateTipText = GameUI::Label("Tip", layout.card, "", 26, {560, 60}, {0, -190}, GameUI::kMuted);
    panel->m_CloseBtn = PanelParts::CloseButton(layout.card);
}

void RegisterRatePanelTemplate() {
    engine::Resources::RegisterTemplate(kRatePanelPath, BuildRatePanel);
}

}  // namespace Halvane::Game
