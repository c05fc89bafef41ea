// GroupManager: one row of the classification game; it is sorted when it holds no icon, or four
// icons of one kind (icons of a kind share their object name).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Halvane::Game {

class GroupManager : public engine::Component {
  public:
    static constexpr int kRowLength = 4;
    std::vector<engine::Ref<engine::GameObject>> gridList;

    bool IsMatching() const;
};

}  // namespace Halvane::Game
