// Building blocks of the game's panel templates: sized nodes, labels, plates and buttons on the
// 750 x 1334 reference screen, in the game's palette.
#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Halvane::Game::GameUI {

constexpr engine::Color kBackground{0.12f, 0.16f, 0.27f};
constexpr engine::Color kText{0.95f, 0.96f, 0.98f};
constexpr engine::Color kMuted{0.66f, 0.71f, 0.80f};
constexpr engine::Color kAccent{1.0f, 0.78f, 0.34f};
constexpr engine::Color kDeep{0.23f, 0.29f, 0.42f};

// A node of that size, centred on its parent and moved by `offset`.
engine::RectTransform* Node(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                            engine::Vector2 offset = {0, 0});
// A full-screen image that takes no taps.
engine::Image* Backdrop(engine::GameObject* panel, engine::Color color);
// A centred label that takes no taps.
engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                    int fontSize, engine::Vector2 size, engine::Vector2 offset, engine::Color color);
// An image of the shared rounded plate (plain when the sprite is missing).
engine::Image* Plate(engine::GameObject* node, engine::Color color);
// A rounded button with a caption.
engine::Button* CaptionButton(const std::string& name, engine::GameObject* parent, const std::string& caption,
                              engine::Vector2 size, engine::Vector2 offset);
// The caption of a CaptionButton.
engine::Text* Caption(engine::Button* button);
// Shows the language text of `key` in `text`, now and after every change of language.
engine::Text* Translate(engine::Text* text, const std::string& key);
// A CaptionButton whose caption is the language text of `key`.
engine::Button* TranslatedButton(const std::string& name, engine::GameObject* parent, const std::string& key,
                                 engine::Vector2 size, engine::Vector2 offset);

}  // namespace Halvane::Game::GameUI
