// ScrollRectProtect: keeps a scroll view's normalised position inside [0, 1] on both axes every
// frame, cancelling the elastic overshoot. A component placed by a template.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class ScrollRect;
}

namespace Velorn {

class ScrollRectProtect : public engine::Component {
  public:
    // The scroll view on the same object when left empty.
    engine::Ref<engine::ScrollRect> m_Rect;

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Velorn
