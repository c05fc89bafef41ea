// ContentSizeFitter (the game's own): BuildRect sets its rectangle's height to the vertical extent
// of its active direct children plus `offset`. A scene component on a rect transform.
#pragma once
#include "engine/core/component.h"

namespace Halvane::Game {

class ContentSizeFitter : public engine::Component {
  public:
    float offset = 0;

    // From the highest child top to the lowest child bottom (each by its local y, height and
    // pivot); just `offset` without an active child.
    void BuildRect();
};

}  // namespace Halvane::Game
