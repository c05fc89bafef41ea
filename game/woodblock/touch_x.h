// TouchX: reads one pointer for the board (the first touch, else the mouse) and what user-interface
// objects lie under a screen point. Static functions over the engine's input of this frame.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/raycast_result.h"

namespace Halvane::Game {

// A press: its screen position (z = 0) and the object hit there, if any.
struct TouchStateX {
    engine::Vector3 pos;
    engine::Ref<engine::GameObject> target;
    TouchStateX(engine::Vector3 pos, engine::GameObject* target) : pos(pos), target(target) {}
};

class TouchX {
  public:
    // The first touch's screen position while a touch is present, otherwise the mouse's.
    static engine::Vector3 curTouchPosition();
    // True while mouse button 0 is held, or while the first touch is moved or stationary (not in
    // the frame it began).
    static bool GetTouchStay();
    // True in the frame mouse button 0 went down or the first touch began.
    static bool TouchBeganThisFrame();
    // A press in the frame mouse button 0 went down or the first touch began, else nothing. Its
    // target is the topmost user-interface object there unless ignoreUI, otherwise (or when no
    // user-interface object is there) the first object a ray from the main camera meets, on any
    // layer but "UI", triggers included; null when the ray meets nothing.
    static std::optional<TouchStateX> GetTouchBegan(bool ignoreUI);
    // True in the frame mouse button 0 is released or the first touch ends.
    static bool GetTouchEnd();
    // The user-interface hits at that point, topmost first; each call logs them as warnings.
    static std::vector<engine::RaycastResult> GetObjectOverUI(engine::Vector2 screenPosition);
    static bool IsPointerOverUIObject(engine::Vector2 screenPosition);
};

}  // namespace Halvane::Game
