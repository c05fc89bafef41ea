// AlphaGradient: fades a list item by its place among its siblings: the last is the most opaque
// (one step below full), each earlier one a step fainter, never below 0.2. Every frame; a
// component of the item.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace Velorn {

class AlphaGradient : public engine::Component {
  public:
    // When empty, the graphic on the same object.
    engine::Ref<engine::Graphic> m_Target;
    float m_MaxStep = 0.2f;

  protected:
    void Update() override;
};

}  // namespace Velorn
