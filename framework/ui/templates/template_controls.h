// Controls the framework's panel templates are built of: placed rectangles, labels and buttons
// with a label child named "Text".
#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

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

}  // namespace Velorn::UITemplates
