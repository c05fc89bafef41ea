// Building blocks of the framework's user-interface templates.
#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Velorn::UITemplates {

// Gives a template's root a rect transform stretched over its parent.
engine::RectTransform* StretchRoot(engine::GameObject* root);
// A UI child of `parent` stretched over it.
engine::RectTransform* StretchedNode(const std::string& name, engine::GameObject* parent);
// A panel's root: stretched, with a canvas of its own (numbered by the panel manager) and a raycaster.
void MakePanelRoot(engine::GameObject* root);
// A UI child of `parent` of that size, its middle `position` away from the parent's middle.
engine::RectTransform* CenteredNode(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                    engine::Vector2 position = {0, 0});
// A rounded image of `color` over the object's rectangle (plain when the package lacks the sprite).
engine::Image* Plate(engine::GameObject* go, engine::Color color);
// A text over the whole of `parent`, centred, that takes no taps.
engine::Text* LabelText(engine::GameObject* parent, const std::string& text, int fontSize,
                        engine::Color color);
// A button on a plate of `color` and a centred label (its child "Text", white).
engine::Button* LabelledButton(const std::string& name, engine::GameObject* parent, const std::string& label,
                               engine::Vector2 size, engine::Vector2 position, engine::Color color);

}  // namespace Velorn::UITemplates
