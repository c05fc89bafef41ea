/*
 * Builds controls in layers: PlacedNode makes the rectangle, PlacedImage and PlacedLabel add a
 * graphic to it, and LabelledButton and VerticalList start from a PlacedImage. The functions
 * return the component a panel template stores in its fields, and the objects themselves hang
 * under the given parent. Translated is applied afterwards to a label or button that already
 * exists.
 */
#include "framework/ui/templates/template_controls.h"

#include "engine/ui/scroll_rect.h"
#include "framework/tables/auto_translation.h"
#include "framework/ui/list/u_simple_list_view.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Velorn::UITemplates {

namespace {
constexpr engine::Color kButtonColor{0.96f, 0.76f, 0.25f, 1};
constexpr engine::Color kLabelColor{0.2f, 0.16f, 0.12f, 1};

engine::Text* AddLabel(engine::GameObject* go, const std::string& text, int fontSize) {
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = kLabelColor;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // The label lies over its button's face, so it must let taps through to the image below.
    label->raycastTarget = false;
    return label;
}
}  // namespace

engine::RectTransform* PlacedNode(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                  engine::Vector2 center) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    engine::RectTransform* rect = engine::AsRectTransform(go);
    rect->sizeDelta(size);
    // Measured from centre to centre: a 120 wide icon at x -225 in a 600 wide cell spans -285 to
    // -165, 15 units inside the left edge at -300.
    rect->anchoredPosition(center);
    return rect;
}

engine::Image* PlacedImage(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                           engine::Vector2 center, engine::Color color) {
    auto* image = PlacedNode(name, parent, size, center)->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* PlacedLabel(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                          engine::Vector2 center, const std::string& text, int fontSize) {
    return AddLabel(PlacedNode(name, parent, size, center)->gameObject(), text, fontSize);
}

engine::Button* LabelledButton(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                               engine::Vector2 center, const std::string& label) {
    engine::Image* face = PlacedImage(name, parent, size, center, kButtonColor);
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    // The name "Text" is what the button overload of Translated searches for; renaming the child
    // would leave such buttons untranslated.
    AddLabel(StretchedNode("Text", face->gameObject())->gameObject(), label, 32);
    return button;
}

engine::RectTransform* ListCellRoot(engine::GameObject* cell, engine::Vector2 size) {
    engine::RectTransform* rect = StretchRoot(cell);
    const engine::Vector2 centre{0.5f, 0.5f};
    // StretchRoot is followed by pulling both anchors to one point, so that sizeDelta is the row's
    // own size. With the anchors apart it would be added to the parent's extent.
    rect->anchorMin(centre);
    rect->anchorMax(centre);
    rect->sizeDelta(size);
    return rect;
}

USimpleListView* VerticalList(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 center,
                              engine::Color color, Alignment alignment, float spacing,
                              const engine::TemplateBuilder& cellBuilder) {
    engine::GameObject* list = PlacedImage("List", parent, size, center, color)->gameObject();
    list->AddComponent<engine::ScrollRect>();
    auto* listView = list->AddComponent<USimpleListView>();
    listView->layout = Layout::Vertical;
    listView->alignment = alignment;
    // Only the vertical gap is set, since the rows run downwards; the horizontal one stays 0.
    listView->spacing = {0, spacing};
    listView->needMask = true;
    // The row template is a child of this list, so it goes away with the list, and two lists built
    // by the same cellBuilder don't share one.
    listView->itemPrefab = engine::GameObject::Instantiate("Cell", cellBuilder, list, false);
    return listView;
}

engine::Text* Translated(engine::Text* label, const std::string& key) {
    auto* translation = label->gameObject()->AddComponent<AutoTranslation>();
    // The component gets its label before its key, so the label is already in place when SetKey
    // runs.
    translation->m_Text = label;
    translation->SetKey(key);
    return label;
}

engine::Button* Translated(engine::Button* button, const std::string& key) {
    engine::GameObject* text = button->gameObject()->FindChild("Text");
    // A button without a "Text" child, or whose child has no text component, is returned
    // unchanged.
    if (auto* label = text ? text->GetComponent<engine::Text>() : nullptr) Translated(label, key);
    return button;
}

}  // namespace Velorn::UITemplates
