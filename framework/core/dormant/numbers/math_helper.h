// MathHelper: angles of vectors in degrees and the eight-way moving direction of an angle.
#pragma once
#include "engine/core/math.h"

namespace Velorn {

enum class eMovingDir {
    kNull = 0,
    kUp = 1,
    kDown = 2,
    kLeft = 3,
    kRight = 4,
    kUp_Right = 5,
    kUp_Left = 6,
    kDown_Right = 7,
    kDown_Left = 8
};

class MathHelper {
  public:
    // atan2(y, x) in degrees; z is ignored.
    static float AngleOfVector(engine::Vector3 vector);
    static float AngleFrom2Position(engine::Vector3 from, engine::Vector3 to);
    // The direction an animation faces for an angle in degrees; never kNull, kUp or kDown, and
    // kLeft for an angle that is not a number.
    static eMovingDir Angle2AnimDir(float angle);
};

}  // namespace Velorn
