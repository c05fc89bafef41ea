// What the social panels do to the nodes their layouts give them, none of which must be there.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace Velorn::SocialPanelNodes {

// Shows or hides the object of the element.
inline void SetShown(const engine::Component* element, bool shown) {
    if (element) element->gameObject()->SetActive(shown);
}

inline void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace Velorn::SocialPanelNodes
