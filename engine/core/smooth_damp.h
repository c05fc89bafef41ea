// A critically damped spring, the engine's smoothing of a value towards a goal over frames.
#pragma once

namespace engine::Mathf {

// Moves `current` towards `target` so that it arrives in about `smoothTime`; `velocity` carries the
// motion from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace engine::Mathf
