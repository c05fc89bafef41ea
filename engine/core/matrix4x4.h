// Matrix4x4: an affine transform of 3D points (rotation, scale, translation), as a transform's
// local-to-world pose. Rows hold the coefficients; the last row stays 0 0 0 1.
#pragma once
#include "engine/core/math.h"

namespace engine {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    // Scales first, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Without the translation.
    Vector3 MultiplyVector(Vector3 v) const;
    bool operator==(const Matrix4x4&) const = default;
};

}  // namespace engine
