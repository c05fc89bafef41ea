// RectTransformHelper: where a user-interface element lies on the UI camera's viewport (0 to 1
// across the screen, unclamped). The guides' highlight mask asks every frame, so the corners go
// through one shared buffer.
#pragma once
#include <array>

#include "engine/core/math.h"

namespace engine {
class RectTransform;
}

namespace Velorn {

class RectTransformHelper {
  public:
    // [lower left, upper right] of the element on the viewport; both zero without an element or a
    // UI camera.
    static std::array<engine::Vector2, 2> GetRectTransformViewPort(const engine::RectTransform* target);

  private:
    static inline engine::Vector3 m_TempPosArray[4];
};

}  // namespace Velorn
