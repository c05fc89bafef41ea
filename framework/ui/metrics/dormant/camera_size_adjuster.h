// CameraSizeAdjuster: sizes an orthographic camera so that a design made for a reference
// resolution shows on the screen: matching its height (or its width) and, with m_NeedFit, making
// sure the other side of the design still fits. Once when created; Adjust() sizes it again. A
// component on the camera's object.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace Velorn {

class CameraSizeAdjuster : public engine::Component {
  public:
    enum class MatchMode { Width = 0, Height = 1 };

    engine::Vector2 m_ReferenceResolution;
    MatchMode m_MatchMode = MatchMode::Height;
    bool m_NeedFit = true;
    float m_ReferencePixelsPerUnit = 100;
    // When empty, the camera on the same object.
    engine::Ref<engine::Camera> m_Camera;

    // Leaves the camera as it is when there is no camera, no screen size or no pixels per unit.
    void Adjust();

  protected:
    void Awake() override;
};

}  // namespace Velorn
