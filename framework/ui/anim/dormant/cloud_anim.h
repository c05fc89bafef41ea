// CloudAnim: a cloud drifting across a rectangle of its parent's space on a gentle wave. Each path
// draws a direction, a speed, a height and a swing; leaving the rectangle starts a new path from
// the edge it heads away from.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Velorn {

class CloudAnim : public engine::Component {
  public:
    engine::Rect m_Rect;
    // The upper bound of the speed; speeds are never below 30 units per second.
    float m_SpeedX = 10;

    // Chooses a new path; `ori` keeps the cloud where it is instead of moving it to an edge.
    void RandomPath(bool ori);
    float currentSpeed() const { return m_CurrentSpeed; }
    float swing() const { return m_R; }
    float baseY() const { return m_BaseY; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    float m_R = 5;
    float m_BaseY = 0;
    float m_CurrentSpeed = 0;
    engine::Vector3 m_OriPosition;
};

}  // namespace Velorn
