// The prop store: a card with the coins, and one row per prop with what is owned, a buy button and
// its price.
#include "engine/assets/resources.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "game/shell/panels/panel_parts.h"
#include "game/woodblock/pop_store_panel.h"

namespace Halvane::Game {

namespace {

constexpr const char* kPopStorePanelPath = "UI/Panels/Panels/PopStorePanel";
constexpr engine::Vector2 kCardSize{640, 700};

// Carries the two parts of a row that the panel must hold; the owned text is left out because the
// panel looks it up by name.
struct Row {
    engine::Button* pay;
    engine::Text* price;
};

// The index counts from 1, while the panel's Prop counts from 0. Index 2 names its text
// PopStorePanel_Describe_Have_2, which is the second entry in the panel's name list. That text
// starts empty until ShowOwned fills it.
Row PropRow(engine::GameObject* card, int index, const std::string& nameKey, float y) {
    engine::GameObject* row =
        GameUI::Node("Prop" + std::to_string(index), card, {600, 120}, {0, y})->gameObject();
    PanelParts::KeyLabel("Name", row, nameKey, 36, {220, 60}, {-180, 20});
    GameUI::Label("PopStorePanel_Describe_Have_" + std::to_string(index), row, "", 26, {220, 44}, {-180, -30},
                  GameUI::kMuted);
    // The button's own caption serves as the price text, so hiding the button for a prop not on
    // offer hides its price as well.
    engine::Button* pay = GameUI::CaptionButton("Buy", row, "", {220, 84}, {170, 0});
    engine::Text* price = GameUI::Caption(pay);
    // The panel writes the price inside a color tag, which would show as plain characters without
    // rich text.
    price->supportRichText = true;
    return {pay, price};
}

void BuildPopStorePanel(engine::GameObject* root) {
    auto* panel = PanelParts::AnimatedPanelRoot<PopStorePanel>(root, "PopStorePanel");
    engine::GameObject* card = PanelParts::Card(root, kCardSize);
    PanelParts::KeyLabel("Title", card, "PopStorePanel_Title", 44, {560, 70}, {0, 290});
    GameUI::Label("CoinCaption", card, "coins", 26, {200, 40}, {-60, 220}, GameUI::kMuted);
    panel->m_MoneyText = GameUI::Label("Coins", card, "0", 36, {200, 50}, {60, 220}, GameUI::kAccent);
    // Rows sit 140 apart and are 120 high, which leaves a gap of 20.
    const Row bomb = PropRow(card, 1, "PopStorePanel_Bomb", 100);
    const Row rotate = PropRow(card, 2, "PopStorePanel_Rotate", -40);
    const Row clear = PropRow(card, 3, "PopStorePanel_Clear", -180);
    panel->m_BomPayBtn = bomb.pay;
    panel->m_BomPrice = bomb.price;
    panel->m_RotatePayBtn = rotate.pay;
    panel->m_RotatePrice = rotate.price;
    panel->m_ClearPayBtn = clear.pay;
    panel->m_ClearPrice = clear.price;
    panel->m_CloseBtn = PanelParts::CloseButton(card);
}

}  // namespace

void RegisterPopStorePanelTemplate() {
    engine::Resources::RegisterTemplate(kPopStorePanelPath, BuildPopStorePanel);
}

}  // namespace Halvane::Game
