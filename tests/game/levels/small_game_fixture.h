// The level road with the touch a person gives a canvas small game: screen points of the game's
// objects, taps and finger drags fed through the input, a frame for each step.
#pragma once
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/ui_camera.h"
#include "level_road_fixture.h"

namespace testing_support {

class SmallGameTest : public LevelRoadTest {
  protected:
    // Where `go` stands on the screen, as `camera` shows it.
    static engine::Vector2 ScreenPoint(const engine::UICamera* camera, const engine::GameObject* go);
    // A finger down and up at `point`, a frame each.
    static void TapAt(engine::Vector2 point);
    // A finger pressed at `from`, moved to `to` in `steps` even steps and lifted there.
    static void DragFinger(engine::Vector2 from, engine::Vector2 to, int steps = 8);
};

}  // namespace testing_support
