/*
 * Finds where an object stands on the screen and feeds finger 0 through the simulated input, with
 * a frame after each touch event so that the game meets press, move and lift one by one.
 */
#include "small_game_fixture.h"

#include "engine/input/input.h"
#include "engine/ui/rect_transform_utility.h"

namespace testing_support {

engine::Vector2 SmallGameTest::ScreenPoint(const engine::UICamera* camera, const engine::GameObject* go) {
    engine::Vector3 p = engine::RectTransformUtility::WorldToScreenPoint(camera, go->transform()->position());
    return {p.x, p.y};
}

void SmallGameTest::TapAt(engine::Vector2 point) {
    engine::Input::SimulateTouchDown(0, point);
    Step();
    engine::Input::SimulateTouchUp(0, point);
    Step();
}

void SmallGameTest::DragFinger(engine::Vector2 from, engine::Vector2 to, int steps) {
    engine::Input::SimulateTouchDown(0, from);
    Step();
    for (int s = 1; s <= steps; ++s) {
        // With 8 steps, s = 2 is a quarter of the way and s = 8 is `to` itself, where the finger
        // then lifts.
        engine::Input::SimulateTouchMove(
            0, from + (to - from) * (static_cast<float>(s) / static_cast<float>(steps)));
        Step();
    }
    engine::Input::SimulateTouchUp(0, to);
    Step();
}

}  // namespace testing_support
