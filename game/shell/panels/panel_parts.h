// Building blocks of the game's dialog panels: a panel root carrying its panel class (and, for an
// animated panel, its show-and-hide element), a card to hold the dialog, texts from the language
// table, buttons, and a row of star toggles.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/ui_element_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Halvane::Game::PanelParts {

constexpr engine::Vector2 kWideButton{440, 96};

// The panel root with the panel component P.
template <class P>
P* PanelRoot(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    return root->AddComponent<P>();
}
// The same with the show-and-hide element named after the panel's registration.
template <class P>
P* AnimatedPanelRoot(engine::GameObject* root, const std::string& elementName) {
    P* panel = PanelRoot<P>(root);
    root->AddComponent<engine::UIElementAnimation>()->elementName = elementName;
    return panel;
}

// A rounded card of that size, centred on the panel.
engine::GameObject* Card(engine::GameObject* root, engine::Vector2 size, engine::Vector2 offset = {0, 0});
// A label showing the language text of `key`, again whenever the language changes.
engine::Text* KeyLabel(const std::string& name, engine::GameObject* parent, const std::string& key,
                       int fontSize, engine::Vector2 size, engine::Vector2 offset);
// A rounded button whose caption is the language text of `key`.
engine::Button* KeyButton(const std::string& name, engine::GameObject* parent, const std::string& key,
                          engine::Vector2 size, engine::Vector2 offset);
// A small round "x" button at the card's top right corner.
engine::Button* CloseButton(engine::GameObject* card);
// An image of a shared sprite of "UI/Common" that takes no taps.
engine::Image* Icon(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                    engine::Vector2 size, engine::Vector2 offset, engine::Color color);
// `count` star toggles "Star1" ... side by side, centred on `offset`, all off.
std::vector<engine::Ref<engine::Toggle>> StarRow(engine::GameObject* parent, int count,
                                                 engine::Vector2 offset);

}  // namespace Halvane::Game::PanelParts
