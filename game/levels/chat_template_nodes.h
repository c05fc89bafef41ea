// Building blocks of the chat-level templates beyond the game's shared ones: nodes placed by their
// anchors and pivot, and texts and buttons whose words come from the language table when the
// template is built.
#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Halvane::Game::ChatUI {

constexpr engine::Color kInk{0.13f, 0.14f, 0.18f};
constexpr engine::Color kPartnerBubble{0.97f, 0.97f, 0.99f};
constexpr engine::Color kPlayerBubble{0.62f, 0.88f, 0.62f};
constexpr engine::Color kCard{0.96f, 0.95f, 0.91f};
constexpr engine::Color kLose{0.82f, 0.36f, 0.33f};

struct Placement {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 size;
    engine::Vector2 position;
};

// The corner placements along the top edge: a node hangs from the top left or top right corner.
Placement TopLeft(engine::Vector2 size, engine::Vector2 position);
Placement TopRight(engine::Vector2 size, engine::Vector2 position);

engine::RectTransform* Placed(const std::string& name, engine::GameObject* parent, const Placement& at);
// A node stretched over its parent, inset by `min` from the bottom left and by `max` from the top
// right (both positive inwards).
engine::RectTransform* Inset(const std::string& name, engine::GameObject* parent, engine::Vector2 min,
                             engine::Vector2 max);
// A root of a fixed size, for templates made under a layout.
engine::RectTransform* SizedRoot(engine::GameObject* root, engine::Vector2 size);
// A column of children at their own sizes, centred across, from the top.
engine::VerticalLayoutGroup* Column(engine::GameObject* go, int paddingTop, int paddingBottom, float spacing);
// A centred label that takes no taps, showing the language text of `key`.
engine::Text* WordsLabel(const std::string& name, engine::GameObject* parent, const std::string& key,
                         int fontSize, engine::Vector2 size, engine::Vector2 offset, engine::Color color);
// The game's caption button with the language text of `key`.
engine::Button* WordsButton(const std::string& name, engine::GameObject* parent, const std::string& key,
                            engine::Vector2 size, engine::Vector2 offset);

}  // namespace Halvane::Game::ChatUI
