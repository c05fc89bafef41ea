/*
 * Turns a vector, or the step between two positions, into degrees from -180 to 180, and sorts such
 * an angle into six facings.
 */
#include "framework/core/dormant/numbers/math_helper.h"

#include <cmath>

namespace Velorn {

float MathHelper::AngleOfVector(engine::Vector3 vector) {
    return std::atan2(vector.y, vector.x) * 57.29578f;
}

float MathHelper::AngleFrom2Position(engine::Vector3 from, engine::Vector3 to) {
    return AngleOfVector(to - from);
}

eMovingDir MathHelper::Angle2AnimDir(float angle) {
    // Straight up and straight down both fall to the right: 90 gives kUp_Right, -90 gives
    // kDown_Right.
    if (angle >= -45 && angle <= 30) return eMovingDir::kRight;
    if (angle > 30 && angle <= 90) return eMovingDir::kUp_Right;
    if (angle > 90 && angle <= 150) return eMovingDir::kUp_Left;
    if (angle > 150) return eMovingDir::kLeft;
    if (angle >= -90 && angle < -45) return eMovingDir::kDown_Right;
    if (angle >= -135 && angle < -90) return eMovingDir::kDown_Left;
    return eMovingDir::kLeft;  // below -135, or not a number
}

}  // namespace Velorn
