/*
 * Builds the nodes that the chat templates are made of. Placed, Inset and SizedRoot settle where a
 * node sits and how big it is, and Column stacks a node's children. WordsLabel and WordsButton
 * look a key up in the language table and hand the resulting words to the GameUI builders. The
 * functions keep no state: what they make lives in the object tree, and the returned pointer lets
 * the caller go on setting it up.
 */
#include "game/levels/chat_template_nodes.h"

#include "framework/tables/td_language_table.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game::ChatUI {

Placement TopLeft(engine::Vector2 size, engine::Vector2 position) {
    return {{0, 1}, {0, 1}, {0, 1}, size, position};
}

// The pivot is the node's own top right corner, so moving inwards takes negative numbers: position
// {-20, -30} puts that corner 20 left of and 30 below the parent's corner. TopLeft needs a
// positive x for the same effect.
Placement TopRight(engine::Vector2 size, engine::Vector2 position) {
    return {{1, 1}, {1, 1}, {1, 1}, size, position};
}

engine::RectTransform* Placed(const std::string& name, engine::GameObject* parent, const Placement& at) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    engine::RectTransform* rect = engine::AsRectTransform(go);
    rect->anchorMin(at.anchorMin);
    rect->anchorMax(at.anchorMax);
    rect->pivot(at.pivot);
    // The size is the node's real size as long as both anchors are the same point, as in the
    // defaults of Placement and both corner helpers. With the anchors apart it would be added to
    // the stretched span instead.
    rect->sizeDelta(at.size);
    rect->anchoredPosition(at.position);
    return rect;
}

engine::RectTransform* Inset(const std::string& name, engine::GameObject* parent, engine::Vector2 min,
                             engine::Vector2 max) {
    engine::RectTransform* rect = Velorn::UITemplates::StretchedNode(name, parent);
    rect->offsetMin(min);
    // Offsets count from the parent's top right corner, where inwards is negative, so an inset of
    // {12, 8} is stored as {-12, -8}.
    rect->offsetMax({-max.x, -max.y});
    return rect;
}

engine::RectTransform* SizedRoot(engine::GameObject* root, engine::Vector2 size) {
    engine::RectTransform* rect = engine::AsRectTransform(root);
    // A root may arrive with a plain transform, which has no size to set, so it gets a
    // RectTransform first. Anchors and position stay as they are, for the layout above to decide.
    if (!rect) rect = root->AddComponent<engine::RectTransform>();
    rect->sizeDelta(size);
    return rect;
}

engine::VerticalLayoutGroup* Column(engine::GameObject* go, int paddingTop, int paddingBottom,
                                    float spacing) {
    auto* layout = go->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding.top = paddingTop;
    layout->padding.bottom = paddingBottom;
    layout->spacing = spacing;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    // Without these two, the layout would share its spare room out among the children and spread
    // them apart.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return layout;
}

engine::Text* WordsLabel(const std::string& name, engine::GameObject* parent, const std::string& key,
                         int fontSize, engine::Vector2 size, engine::Vector2 offset, engine::Color color) {
    // The label gets the words and not the key, so a later change of language needs the text set
    // again.
    return GameUI::Label(name, parent, Velorn::TDLanguageTable::Get(key), fontSize, size, offset, color);
}

engine::Button* WordsButton(const std::string& name, engine::GameObject* parent, const std::string& key,
                            engine::Vector2 size, engine::Vector2 offset) {
    return GameUI::CaptionButton(name, parent, Velorn::TDLanguageTable::Get(key), size, offset);
}

}  // namespace Halvane::Game::ChatUI
