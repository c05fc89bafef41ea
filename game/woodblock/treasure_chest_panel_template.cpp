// The chest panel's template: a dim, the closed chest, and a card with the coins the chest paid and
// the collect button; the card grows out of the chest.
#include "engine/assets/resources.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "game/shell/panels/panel_parts.h"
#include "game/woodblock/treasure_chest_panel.h"
#include "game/woodblock/wood_panel_parts.h"

namespace Halvane::Game {

namespace {

constexpr const char* kTreasureChestPanelPath = "UI/Panels/Panels/TreasureChestPanel";

void BuildTreasureChestPanel(engine::GameObject* root) {
    auto* panel = PanelParts::AnimatedPanelRoot<TreasureChestPanel>(root, "TreasureChestPanel");
    panel->m_BackGround = WoodPanelParts::Dim(root, "BackGround");
    panel->m_BackGround->SetActive(false);
    panel->m_BoxFx = WoodPanelParts::Chest("BoxFx", root, {260, 200}, {0, 80});
    engine::GameObject* card = PanelParts::Card(root, {600, 560});
    panel->m_MainPanel = card->GetComponent<engine::RectTransform>();
    PanelParts::KeyLabel("Title", card, "TreasureChestPanel_Title", 44, {540, 80}, {0, 200})->color =
        GameUI::kAccent;
    WoodPanelParts::Chest("Chest", card, {180, 140}, {0, 70});
    WoodPanelParts::Coin("Coin", card, 56, {-70, -70});
    panel->m_TreasureText = GameUI::Label("TreasureText", card, "0", 48, {200, 70}, {40, -70}, GameUI::kText);
    panel->m_TreasureButton = PanelParts::KeyButton("TreasureButton", card, "TreasureChestPanel_Collect",
                                                    PanelParts::kWideButton, {0, -190});
    panel->m_CashFx = WoodPanelParts::CoinShower("CashFx", card);
}

}  // namespace

void RegisterTreasureChestPanelTemplate() {
    engine::Resources::RegisterTemplate(kTreasureChestPanelPath, BuildTreasureChestPanel);
}

}  // namespace Halvane::Game
