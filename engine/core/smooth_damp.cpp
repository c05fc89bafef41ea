/*
 * Eases a value towards a goal with a spring step whose decay is approximated by a polynomial
 * fraction.
 */
#include "engine/core/smooth_damp.h"

#include <algorithm>

namespace engine::Mathf {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // A step that would pass the target stops on it: from 0 towards 10, a result of 10.2 becomes
    // 10 and velocity 0.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

}  // namespace engine::Mathf
