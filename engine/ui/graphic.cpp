#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return AsRectTransform(transform());
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

void Graphic::Awake() {
    if (!AsRectTransform(transform())) gameObject()->AddComponent<RectTransform>();
}

void Graphic::OnEnable() {
    if (RectTransform* rt = rectTransform()) rt->SetGraphicRole(this);
}

void Graphic::OnDisable() {
    if (RectTransform* rt = rectTransform(); rt && rt->graphicRole() == this) rt->SetGraphicRole(nullptr);
}

}  // namespace engine
