/*
 * Builds panel parts in layers: Node makes the sized rectangle, Label and Plate put text or an
 * image on a node, and CaptionButton joins the two under a button. TranslatedButton then ties the
 * button's caption to a language key. The caption is found again by its child name, so
 * CaptionButton and Caption must agree on it. Created nodes are attached to the given parent, and
 * the returned pointers are plain references into that tree.
 */
#include "game/shell/ui/game_ui_nodes.h"

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "framework/tables/auto_translation.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Halvane::Game::GameUI {

engine::RectTransform* Node(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                            engine::Vector2 offset) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    engine::RectTransform* rect = engine::AsRectTransform(go);
    // sizeDelta is the real size only while both anchors coincide; once they are spread it is
    // added to the anchored span. Code that changes the anchors of a returned node must allow for
    // this.
    rect->sizeDelta(size);
    rect->anchoredPosition(offset);
    return rect;
}

engine::Image* Backdrop(engine::GameObject* panel, engine::Color color) {
    auto* image =
        Velorn::UITemplates::StretchedNode("Background", panel)->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                    int fontSize, engine::Vector2 size, engine::Vector2 offset, engine::Color color) {
    auto* label = Node(name, parent, size, offset)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

engine::Image* Plate(engine::GameObject* node, engine::Color color) {
    auto* image = node->AddComponent<engine::Image>();
    image->sprite = engine::Resources::Load<engine::Sprite>("UI/Common/RoundedRect");
    // Sliced drawing keeps the sprite's corners unstretched, so one sprite serves plates of
    // different sizes.
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    return image;
}

engine::Button* CaptionButton(const std::string& name, engine::GameObject* parent, const std::string& caption,
                              engine::Vector2 size, engine::Vector2 offset) {
    engine::GameObject* go = Node(name, parent, size, offset)->gameObject();
    Plate(go, kAccent);
    auto* button = go->AddComponent<engine::Button>();
    // The name "Text" is what Caption searches for. The size is zero because the anchors set below
    // span the whole button: with no extra size the label covers it exactly and follows its size.
    engine::Text* text = Label("Text", go, caption, 36, {0, 0}, {0, 0}, kBackground);
    engine::RectTransform* rect = text->rectTransform();
    rect->anchorMin({0, 0});
    rect->anchorMax({1, 1});
    return button;
}

// Gives null when the button has no child named "Text" or that child has no text component.
engine::Text* Caption(engine::Button* button) {
    engine::GameObject* caption = button->gameObject()->FindChild("Text");
    return caption ? caption->GetComponent<engine::Text>() : nullptr;
}

// Returns the same label, so the call can wrap the one that creates it.
engine::Text* Translate(engine::Text* text, const std::string& key) {
    auto* translation = text->gameObject()->AddComponent<Velorn::AutoTranslation>();
    translation->m_Text = text;
    translation->m_Key = key;
    return text;
}

engine::Button* TranslatedButton(const std::string& name, engine::GameObject* parent, const std::string& key,
                                 engine::Vector2 size, engine::Vector2 offset) {
    // The caption starts empty because its words come from the translation component added next.
    engine::Button* button = CaptionButton(name, parent, "", size, offset);
    Translate(Caption(button), key);
    return button;
}

}  // namespace Halvane::Game::GameUI
