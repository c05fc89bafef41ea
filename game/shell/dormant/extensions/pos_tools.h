// PosTools: where a point of the scene shows on a canvas. A plain singleton without state.
#pragma once
#include "engine/core/math.h"
#include "framework/core/singletons/singleton.h"

namespace engine {
class Canvas;
}

namespace Halvane::Game {

class PosTools : public Velorn::TSingleton<PosTools> {
  public:
    // The world point as the main camera shows it, as a point of the canvas's rectangle seen by the
    // canvas's camera; the zero point when it does not meet the canvas's plane (or there is no main
    // camera).
    engine::Vector2 ConvertWorldToUIPos(engine::Vector3 worldPos, const engine::Canvas* canvas) const;
};

}  // namespace Halvane::Game
