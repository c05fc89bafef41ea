// EffectMask: hands the rectangle of its object, in the root canvas's space (in hundreds of
// units), to the particle effects on it and below, whose shaders clip to it ("_MinX", "_MinY",
// "_MaxX", "_MaxY" of their renderers' materials). Every frame; a component of a user-interface
// object that holds particle effects.
#pragma once
#include "engine/core/component.h"

namespace Velorn {

class EffectMask : public engine::Component {
  public:
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;

  protected:
    void Update() override;
};

}  // namespace Velorn
