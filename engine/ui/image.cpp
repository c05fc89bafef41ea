/*
 * Sizes image rectangles to their content and decides, from a sprite's alpha, whether a pointer
 * hits an image.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {
void SizeTo(RectTransform* rt, float w, float h) {
    if (!rt) return;
    // The rectangle takes the size whatever its anchors stretch over.
    rt->anchorMax(rt->anchorMin());
    rt->sizeDelta({w, h});
}
}  // namespace

void Image::SetNativeSize() {
    if (sprite) SizeTo(rectTransform(), sprite->rect().width, sprite->rect().height);
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, UICamera* eventCamera) {
    if (alphaHitTestMinimumThreshold <= 0) return true;
    // Alpha reaches 1 at most, so a higher threshold refuses every point.
    if (alphaHitTestMinimumThreshold > 1) return false;
    if (!sprite || !sprite->texture() || sprite->texture()->pixels().empty()) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera,
                                                                  local)) {
        return false;
    }
    Rect area = rectTransform()->rect();
    // Keeps the divisions below from dividing by zero.
    if (area.width <= 0 || area.height <= 0) return false;
    // Sprite rectangles count rows from the bottom of their texture.
    Rect sr = sprite->rect();
    // The point's share of the rectangle picks the same share of the sprite: x 0 in an area from
    // -50 with width 100 is half way, so a sprite at 32 with width 64 is read at 64.
    float sx = sr.x + (local.x - area.x) / area.width * sr.width;
    float sy = sr.y + (local.y - area.y) / area.height * sr.height;
    const Texture& texture = *sprite->texture();
    int column = static_cast<int>(std::floor(sx));
    // Turns the row around, as pixels are fetched with rows counted from the top: in a texture 128
    // high, sy 0.5 gives row 127.
    int row = texture.height() - 1 - static_cast<int>(std::floor(sy));
    return static_cast<float>(texture.GetPixel32(column, row).a) / 255.0f >= alphaHitTestMinimumThreshold;
}

void RawImage::SetNativeSize() {
    if (texture)
        SizeTo(rectTransform(), static_cast<float>(texture->width()) * uvRect.width,
               static_cast<float>(texture->height()) * uvRect.height);
}

}  // namespace engine
