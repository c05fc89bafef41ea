/*
 * Builds the nodes of interface templates in code: the placement helpers create child nodes,
 * stretched or centred, and the others add components to them. LabelledButton runs the full chain:
 * a centred node, a plate and a button on that same object, then a stretched child for the text.
 */
#include "framework/ui/templates/ui_template_nodes.h"

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace Velorn::UITemplates {

namespace {
constexpr const char* kRoundedRect = "UI/Common/RoundedRect";

// With the anchors on the parent's opposite corners, sizeDelta is the difference from the parent's
// size, so zero makes the rectangle match the parent and follow its resizing.
void Stretch(engine::RectTransform* rect) {
    rect->anchorMin({0, 0});
    rect->anchorMax({1, 1});
    rect->sizeDelta({0, 0});
    rect->anchoredPosition({0, 0});
}
}  // namespace

engine::RectTransform* StretchRoot(engine::GameObject* root) {
    engine::RectTransform* rect = engine::AsRectTransform(root);
    if (!rect) rect = root->AddComponent<engine::RectTransform>();
    Stretch(rect);
    return rect;
}

engine::RectTransform* StretchedNode(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* node = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    engine::RectTransform* rect = engine::AsRectTransform(node);
    Stretch(rect);
    return rect;
}

void MakePanelRoot(engine::GameObject* root) {
    StretchRoot(root);
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
}

// The anchors stay as created, so `size` is a plain size, and not a difference from the parent's,
// only while a new rect transform starts with its anchors together at one point.
engine::RectTransform* CenteredNode(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                    engine::Vector2 position) {
    engine::GameObject* node = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    engine::RectTransform* rect = engine::AsRectTransform(node);
    rect->sizeDelta(size);
    rect->anchoredPosition(position);
    return rect;
}

engine::Image* Plate(engine::GameObject* go, engine::Color color) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = engine::Resources::Load<engine::Sprite>(kRoundedRect);
    // Slicing keeps the rounded corners undistorted while the middle stretches, so one sprite
    // serves plates of different sizes.
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    return image;
}

engine::Text* LabelText(engine::GameObject* parent, const std::string& text, int fontSize,
                        engine::Color color) {
    auto* label = StretchedNode("Text", parent)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // The text covers its whole parent; as a raycast target it would take the taps meant for what
    // lies beneath, such as a button's plate.
    label->raycastTarget = false;
    return label;
}

engine::Button* LabelledButton(const std::string& name, engine::GameObject* parent, const std::string& label,
                               engine::Vector2 size, engine::Vector2 position, engine::Color color) {
    engine::GameObject* go = CenteredNode(name, parent, size, position)->gameObject();
    Plate(go, color);
    auto* button = go->AddComponent<engine::Button>();
    LabelText(go, label, 30, engine::Color::white());
    return button;
}

}  // namespace Velorn::UITemplates
