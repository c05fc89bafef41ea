// UICamera: the camera that shows screen-space-camera and world-space canvases. It is a camera
// like any other (the same mappings between world, viewport and screen coordinates), made
// orthographic: half the visible height is orthographicSize world units.
#pragma once
#include "engine/render/camera.h"

namespace engine {

class UICamera : public Camera {
  public:
    UICamera() { orthographic = true; }
};

}  // namespace engine
