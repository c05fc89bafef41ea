// MapCameraInit: the board camera. It sets its distance from the board from the screen's aspect
// ratio once, at the mode's start, so that the board fills the width of every screen shape.
#pragma once
#include "engine/core/component.h"
#include "engine/render/camera.h"

class MapCameraInit : public engine::Component {
  public:
    // Height over width of the reference screen, 1334 : 750.
    static constexpr float kReferenceAspect = 1.7786666f;
    // The camera's z at exactly the reference aspect, nearest the board.
    static constexpr float kNearestZ = -17.87f;

    // The camera on this object, fetched on first use.
    engine::Camera* MyCamera();
    void SetPosition();

  private:
    engine::Ref<engine::Camera> m_Camera;
};
