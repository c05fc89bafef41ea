// Controls the framework's panel templates are built of: placed rectangles, labels and buttons
// with a label child named "Text", and labels that show a language key's text.
#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/scroll/list_layout.h"

namespace Velorn {
class USimpleListView;
}

namespace Velorn::UITemplates {

// A rectangle of `size` centred `center` away from its parent's centre.
engine::RectTransform* PlacedNode(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                  engine::Vector2 center = {});
engine::Image* PlacedImage(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                           engine::Vector2 center, engine::Color color);
// A label that takes no pointer input.
engine::Text* PlacedLabel(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                          engine::Vector2 center, const std::string& text, int fontSize);
engine::Button* LabelledButton(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                               engine::Vector2 center, const std::string& label);
// The root of a list row: a rectangle of `size` centred on its parent.
engine::RectTransform* ListCellRoot(engine::GameObject* cell, engine::Vector2 size);
// A masked vertical list of equal rows on a plain face; the row template, made by `cellBuilder`,
// is an inactive child of the list.
USimpleListView* VerticalList(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 center,
                              engine::Color color, Alignment alignment, float spacing,
                              const engine::TemplateBuilder& cellBuilder);
// The label shows the language table's text of `key`, again after each change of language.
engine::Text* Translated(engine::Text* label, const std::string& key);
// The same for the label of a LabelledButton.
engine::Button* Translated(engine::Button* button, const std::string& key);

}  // namespace Velorn::UITemplates
