// UIVertex: one vertex of a user-interface graphic's mesh, as the canvas builds it and mesh effects
// change it. Texture coordinate 0 addresses the graphic's own picture: (0, 0) is the lower left and
// (1, 1) the upper right corner of its rectangle as it would be drawn without effects.
#pragma once
#include "engine/core/math.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;
    Vector2 uv2;
    Vector2 uv3;

    // A white vertex at the origin with the default normal and tangent.
    static UIVertex simpleVert() { return {}; }
};

}  // namespace engine
