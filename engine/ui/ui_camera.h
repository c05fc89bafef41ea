// UICamera: the orthographic camera that shows screen-space-camera and world-space canvases, and
// maps between world, viewport (0 to 1 across the screen) and screen (pixels) coordinates. It looks
// along its object's forward axis; half the visible height is orthographicSize world units.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class UICamera : public Component {
  public:
    float orthographicSize = 5.0f;
    int depth = 0;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    // z of the result is the distance in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
};

}  // namespace engine
