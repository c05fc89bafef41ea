// Building blocks of the framework's user-interface templates.
#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Velorn::UITemplates {

// Gives a template's root a rect transform stretched over its parent.
engine::RectTransform* StretchRoot(engine::GameObject* root);
// A UI child of `parent` stretched over it.
engine::RectTransform* StretchedNode(const std::string& name, engine::GameObject* parent);
// A panel's root: stretched, with a canvas of its own (numbered by the panel manager) and a raycaster.
void MakePanelRoot(engine::GameObject* root);

}  // namespace Velorn::UITemplates
