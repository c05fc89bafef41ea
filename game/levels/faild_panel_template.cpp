// The failure panel's template: the screen dimmed below a card that says the chat went wrong, with
// the skip and again buttons.
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/chat_template_nodes.h"
#include "game/levels/faild_panel.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {

namespace {

constexpr const char* kFaildPanelPath = "UI/Panels/GamePanels/FaildPanel/FaildPanel";

void BuildFaildPanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<FaildPanel>();
    // Takes the taps meant for the chat below.
    Velorn::UITemplates::StretchedNode("Dim", root)->gameObject()->AddComponent<engine::Image>()->color = {
        0, 0, 0, 0.6f};
    engine::GameObject* card = GameUI::Node("Card", root, {620, 560})->gameObject();
    GameUI::Plate(card, ChatUI::kCard);
    ChatUI::WordsLabel("Title", card, "FaildPanel_Title", 44, {560, 80}, {0, 200}, ChatUI::kLose);
    ChatUI::WordsLabel("Text", card, "FaildPanel_Text", 30, {540, 150}, {0, 70}, ChatUI::kInk);
    panel->m_ContinueBtn = ChatUI::WordsButton("SkipButton", card, "FaildPanel_Skip", {420, 96}, {0, -80});
    panel->m_AgainBtn = ChatUI::WordsButton("AgainButton", card, "FaildPanel_Again", {420, 96}, {0, -200});
}

}  // namespace

void RegisterFaildPanelTemplate() {
    engine::Resources::RegisterTemplate(kFaildPanelPath, BuildFaildPanel);
}

}  // namespace Halvane::Game
