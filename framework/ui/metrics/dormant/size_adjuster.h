// SizeAdjuster: keeps its own rectangle the size of a target's plus an offset, every frame. A
// component of a user-interface object.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace Velorn {

class SizeAdjuster : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> m_Target;
    engine::Vector2 m_Offset;
    // Its own rectangle, taken when created.
    engine::Ref<engine::RectTransform> m_SelfTransform;

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Velorn
