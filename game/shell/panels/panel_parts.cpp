/*
 * Builds the pieces that panel templates share: cards, translated labels and buttons, a corner
 * cross, icons and star rows. Each function creates its nodes under the given parent and returns
 * the component or node the caller needs for its panel's fields. Texts with a language key start
 * empty and carry an AutoTranslation component that holds the key.
 */
#include "game/shell/panels/panel_parts.h"

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "framework/tables/auto_translation.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game::PanelParts {

namespace {
constexpr float kStarSize = 92;
constexpr float kStarGap = 16;
constexpr engine::Color kStarOff{0.36f, 0.42f, 0.56f};
}  // namespace

engine::GameObject* Card(engine::GameObject* root, engine::Vector2 size, engine::Vector2 offset) {
    engine::GameObject* card = GameUI::Node("Card", root, size, offset)->gameObject();
    GameUI::Plate(card, GameUI::kDeep);
    return card;
}

engine::Text* KeyLabel(const std::string& name, engine::GameObject* parent, const std::string& key,
                       int fontSize, engine::Vector2 size, engine::Vector2 offset) {
    engine::Text* label = GameUI::Label(name, parent, "", fontSize, size, offset, GameUI::kText);
    label->gameObject()->AddComponent<Velorn::AutoTranslation>()->m_Key = key;
    return label;
}

engine::Button* KeyButton(const std::string& name, engine::GameObject* parent, const std::string& key,
                          engine::Vector2 size, engine::Vector2 offset) {
    engine::Button* button = GameUI::CaptionButton(name, parent, "", size, offset);
    // The key goes on the caption's child node, found by the name "Text"; without such a child the
    // button is still returned, but with an empty caption.
    if (engine::GameObject* caption = button->gameObject()->FindChild("Text"))
        caption->AddComponent<Velorn::AutoTranslation>()->m_Key = key;
    return button;
}

engine::Button* CloseButton(engine::GameObject* card) {
    engine::RectTransform* rect = GameUI::Node("CloseButton", card, {72, 72});
    // Both anchors sit on the card's top right corner, so the cross keeps its place on a card of
    // any size. The offset then moves it 48 units in from each edge.
    rect->anchorMin({1, 1});
    rect->anchorMax({1, 1});
    rect->anchoredPosition({-48, -48});
    engine::GameObject* go = rect->gameObject();
    auto* plate = go->AddComponent<engine::Image>();
    plate->sprite = engine::Resources::Load<engine::Sprite>("UI/Common/Circle");
    plate->color = GameUI::kMuted;
    GameUI::Label("Text", go, "x", 40, {72, 72}, {0, 4}, GameUI::kBackground);
    return go->AddComponent<engine::Button>();
}

engine::Image* Icon(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                    engine::Vector2 size, engine::Vector2 offset, engine::Color color) {
    auto* image = GameUI::Node(name, parent, size, offset)->gameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Resources::Load<engine::Sprite>("UI/Common/" + sprite);
    image->color = color;
    // An icon is only a picture, so it lets touches through to what lies behind it.
    image->raycastTarget = false;
    return image;
}

std::vector<engine::Ref<engine::Toggle>> StarRow(engine::GameObject* parent, int count,
                                                 engine::Vector2 offset) {
    std::vector<engine::Ref<engine::Toggle>> stars;
    const float step = kStarSize + kStarGap;
    // Centres the row on offset.x. The step is 92 + 16 = 108, so three stars around 0 start at
    // -108 and follow at 0 and 108, while two stand at -54 and 54. A single star sits on the
    // offset itself, and a count of 0 gives an empty list.
    const float first = offset.x - step * static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        engine::GameObject* go = GameUI::Node(name, parent, {kStarSize, kStarSize},
                                              {first + step * static_cast<float>(i), offset.y})
                                     ->gameObject();
        // The dim star stays visible as the base, and the toggle shows or hides only the lit one
        // laid over it.
        auto* unlit = go->AddComponent<engine::Image>();
        unlit->sprite = engine::Resources::Load<engine::Sprite>("UI/Common/Star");
        unlit->color = kStarOff;
        auto* toggle = go->AddComponent<engine::Toggle>();
        toggle->graphic = Icon("Lit", go, "Star", {kStarSize, kStarSize}, {0, 0}, GameUI::kAccent);
        // Stars are stored from left to right, so index 0 is the node named "Star1".
        stars.emplace_back(toggle);
    }
    return stars;
}

}  // namespace Halvane::Game::PanelParts
