// Building blocks the mode's panel templates and its HUD share: the wooden palette, the dimmed
// backdrop, the closed chest, the hourglass and the coin, drawn from plates of the shared rounded
// sprite.
#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace Halvane::Game::WoodPanelParts {

constexpr engine::Color kWood{0.55f, 0.36f, 0.20f};
constexpr engine::Color kWoodDark{0.36f, 0.22f, 0.12f};
constexpr engine::Color kGold{1.0f, 0.80f, 0.25f};
constexpr engine::Color kSand{0.93f, 0.80f, 0.52f};

// A full-screen dim that takes the taps meant for the board below.
engine::GameObject* Dim(engine::GameObject* root, const std::string& name = "Dim");
// A closed chest: a wooden body, a darker lid and a golden lock.
engine::GameObject* Chest(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                          engine::Vector2 offset);
// An hourglass: two wooden caps, the glass, and the sand of step `step` (0 all on top, 2 all run
// down), drawn to `size`.
engine::GameObject* Hourglass(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                              engine::Vector2 offset, int step);
// A round coin.
engine::GameObject* Coin(const std::string& name, engine::GameObject* parent, float size,
                         engine::Vector2 offset);
// Coins scattered over the card: the sparkle of a payment, hidden at first.
engine::GameObject* CoinShower(const std::string& name, engine::GameObject* parent);

}  // namespace Halvane::Game::WoodPanelParts
