#include "engine/ui/image.h"

#include "engine/ui/rect_transform.h"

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

void RawImage::SetNativeSize() {
    if (texture)
        SizeTo(rectTransform(), static_cast<float>(texture->width()) * uvRect.width,
               static_cast<float>(texture->height()) * uvRect.height);
}

}  // namespace engine
