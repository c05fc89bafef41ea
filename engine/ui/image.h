// Image: a graphic that shows a sprite (or a plain colour), possibly only partly filled. RawImage
// shows a whole texture. Components of a user-interface object.
#pragma once
#include <memory>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic, public ICanvasRaycastFilter {
  public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Above 0, a pointer hits the image only where the sprite's alpha (the sprite stretched over the
    // rectangle) is at least this much; a sprite whose texture holds no pixels counts as opaque.
    float alphaHitTestMinimumThreshold = 0;

    // How much of a filled image shows, clamped to 0..1.
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

    void SetNativeSize() override;
    float preferredWidth() const override { return sprite ? sprite->rect().width : 0; }
    float preferredHeight() const override { return sprite ? sprite->rect().height : 0; }

    bool IsRaycastLocationValid(Vector2 screenPoint, UICamera* eventCamera) override;

  private:
    float fillAmount_ = 1.0f;
};

class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void SetNativeSize() override;
    float preferredWidth() const override { return texture ? static_cast<float>(texture->width()) : 0; }
    float preferredHeight() const override { return texture ? static_cast<float>(texture->height()) : 0; }
};

}  // namespace engine
