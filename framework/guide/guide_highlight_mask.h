// GuideHighlightMask: drives the highlight mask's shader on the full-screen raw image it sits on.
// Every frame it tells the shader where its target lies on the viewport (and, for a target inside
// a scroll view, the scroll view's rectangle to keep the hole in, taken once per target). Without
// a target it leaves the mask whole. A component of the mask panel's template.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Velorn {

class GuideHighlightMask : public engine::Component {
  public:
    enum class Shape { NONE = 0, Square = 1, Circle = 2, CircleSquare = 3 };

    // Set on the template.
    std::shared_ptr<engine::Material> m_Material;
    engine::Ref<engine::RawImage> m_RawImage;

    Shape shape() const { return m_Shape; }
    void shape(Shape value) { m_Shape = value; }
    float radiumRadio() const { return m_RadiumRadio; }
    void radiumRadio(float value) { m_RadiumRadio = value; }
    engine::RectTransform* target() const { return m_Target.get(); }
    // A new target takes its scroll-view edge afresh.
    void target(engine::RectTransform* value);

    bool needCheckEdge() const { return m_NeedCheckEdge; }
    engine::Vector4 edge() const { return m_Edge; }

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    void TakeEdge();

    Shape m_Shape = Shape::Square;
    engine::Ref<engine::RectTransform> m_Target;
    float m_Radio = 1;
    float m_RadiumRadio = 1;
    bool m_IsDirty = true;
    engine::Vector4 m_Edge;
    bool m_NeedCheckEdge = false;
};

}  // namespace Velorn
