// EquipAsset: what describes one piece of equipment (its picture, text and stats); data only.
#pragma once
#include <memory>
#include <string>

#include "engine/assets/sprite.h"

namespace Halvane::Game {

struct EquipAsset {
    std::shared_ptr<engine::Sprite> sprite;
    std::string description;
    int yourStats = 0;
};

}  // namespace Halvane::Game
