/*
 * Builds and runs a bare panel with a title, a hint and one button under the chat level's template
 * path. The registered builder attaches the panel and its labels, OnUIInit finds the button by
 * name and wires it, opening puts the level number in the title, and a press fills the hint.
 */
#include "game/levels/placeholder_level_panels.h"

#include "engine/assets/resources.h"
#include "framework/tables/td_language_table.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/shell/game_data_mgr.h"
#include "game/shell/game_ui_nodes.h"
#include "game/shell/player_info_data.h"

namespace Halvane::Game {

namespace {

struct Placeholder {
    const char* path;
    const char* titleKey;
};

const Placeholder kPlaceholders[] = {
    {"UI/Panels/GamePanels/MainGamePanel/MainGamePanel", "PlaceholderPanel_ChatLevel"},
};

void BuildPlaceholder(engine::GameObject* root, const Placeholder& kind) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<PlaceholderLevelPanel>();
    panel->m_TitleKey = kind.titleKey;
    GameUI::Backdrop(root, GameUI::kBackground);
    panel->m_Title = GameUI::Label("Title", root, "", 56, {700, 120}, {0, 200}, GameUI::kText);
    panel->m_Hint = GameUI::Label("Hint", root, "", 30, {640, 160}, {0, -260}, GameUI::kMuted);
    GameUI::CaptionButton("PlayButton", root, "", {400, 110}, {0, -60});
}

}  // namespace

void PlaceholderLevelPanel::OnUIInit() {
    // This name must match the one BuildPlaceholder gives the button; otherwise init returns
    // early, leaving the caption empty and the press unhandled.
    engine::GameObject* play = gameObject()->FindChild("PlayButton");
    if (!play) return;
    if (auto* caption = play->FindChild("Text")) {
        if (auto* text = caption->GetComponent<engine::Text>())
            text->text = Velorn::TDLanguageTable::Get("PlaceholderPanel_Play");
    }
    if (auto* button = play->GetComponent<engine::Button>())
        button->onClick += engine::Delegate<void()>(this, &PlaceholderLevelPanel::OnPlay);
}

void PlaceholderLevelPanel::OnPanelOpen(const engine::ObjectArray& args) {
    PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData();
    // Without a player record the title shows level 1.
    int level = record ? record->curLevel : 1;
    if (m_Title) m_Title->text = Velorn::TDLanguageTable::GetFormat(m_TitleKey, level);
    if (m_Hint) m_Hint->text.clear();
}

void PlaceholderLevelPanel::OnPlay() {
    if (m_Hint) m_Hint->text = Velorn::TDLanguageTable::Get("PlaceholderPanel_Coming");
}

void RegisterPlaceholderLevelPanels() {
    // The lambda holds a reference to the table row, which stays valid because the table has
    // static storage; a local table would dangle after this function returns.
    for (const Placeholder& kind : kPlaceholders)
        engine::Resources::RegisterTemplate(
            kind.path, [&kind](engine::GameObject* root) { BuildPlaceholder(root, kind); });
}

}  // namespace Halvane::Game
