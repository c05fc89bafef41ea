// The background offer's template: a shade over the screen behind a card with the preview of the
// background, the take button and the decline button.
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/chat_template_nodes.h"
#include "game/levels/get_background_panel.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {

namespace {

// The path under which the builder is registered; it has to match the one the panel is opened by.
constexpr const char* kGetBackgroundPanelPath = "UI/Panels/GamePanels/GetBackgroundPanel/GetBackgroundPanel";

void BuildGetBackgroundPanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<GetBackgroundPanel>();
    // Created before the card, so it is drawn behind it. It covers the screen and takes the taps
    // meant for what lies below.
    auto* shade =
        Velorn::UITemplates::StretchedNode("Mask", root)->gameObject()->AddComponent<engine::Image>();
    // Starts clear because OnPanelOpen fades it in, up to half black.
    shade->color = {0, 0, 0, 0};
    panel->m_Mask = shade;
    // The opening animation scales this node, so what should grow with the card must be its child;
    // the shade stays outside and only fades.
    engine::RectTransform* card = GameUI::Node("Panel", root, {620, 900});
    GameUI::Plate(card->gameObject(), ChatUI::kCard);
    panel->m_Panel = card;
    ChatUI::WordsLabel("Title", card->gameObject(), "GetBackgroundPanel_Title", 40, {560, 70}, {0, 380},
                       ChatUI::kInk);
    // Has no sprite until OnPanelOpen picks one by the background's number. At 300 by 534 it is
    // close to 9:16, the shape of an upright phone screen.
    auto* preview = GameUI::Node("Preview", card->gameObject(), {300, 534}, {0, 60})
                        ->gameObject()
                        ->AddComponent<engine::Image>();
    preview->raycastTarget = false;
    panel->m_BackGroudImg = preview;
    panel->m_ContinueBtn = ChatUI::WordsButton("TakeButton", card->gameObject(), "GetBackgroundPanel_Take",
                                               {420, 96}, {0, -290});
    panel->m_BackBtn = ChatUI::WordsButton("BackButton", card->gameObject(), "GetBackgroundPanel_Back",
                                           {420, 80}, {0, -395});
}

}  // namespace

void RegisterGetBackgroundPanelTemplate() {
    engine::Resources::RegisterTemplate(kGetBackgroundPanelPath, BuildGetBackgroundPanel);
}

}  // namespace Halvane::Game
