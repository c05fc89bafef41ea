// What the dragged piece and the dragged bomb share: following the finger, and finding the board
// straight behind them.
#pragma once
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace woodblock_drag {

// A dragged thing hangs this far above the finger and this far in front of the board.
inline constexpr float kLiftAboveFinger = 4.0f;
inline constexpr float kDragZ = -1.5f;

// `t` is taken by the finger: whatever tween was moving it (on its way home) stops, so that the
// finger alone moves it from now on.
void Take(engine::Transform* t);
// One frame's step of `t` towards the point 4 units above the finger at `screenPos`, as the main
// camera sees it on the board's plane: clamp01(frame time x 60) of the way on each axis.
void FollowFinger(engine::Transform* t, engine::Vector3 screenPos);
// The screen point at which a finger holds a dragged thing right in front of `boardPoint` (x and y
// on the board's plane): what FollowFinger follows, turned round. Zero without a main camera.
engine::Vector3 FingerPointFor(engine::Vector3 boardPoint);
// Where a ray from `t` along +z first meets the layer "WoodenGround" within 100 units, if it does.
bool GroundBehind(const engine::Transform* t, engine::Vector3& point);

}  // namespace woodblock_drag
