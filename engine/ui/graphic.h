// Graphic: something a canvas draws in its object's rectangle (an image, a text). Only graphics
// receive pointer raycasts. A component of a user-interface object; while enabled it is known to
// its object's rect transform, so canvas walks find it directly.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/ui/layout_element.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component, public ILayoutElement {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
    bool maskable = true;
    // What it is drawn with (shared with whoever else holds it); none: the default, its texture
    // times its colour.
    std::shared_ptr<Material> material;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above this object; nullptr when none draws it.
    Canvas* canvas() const;
    // Sizes the rectangle to the content's own size (a sprite's pixels); nothing by default.
    virtual void SetNativeSize() {}

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
