#include "framework/ui/ui_helper.h"

#include "engine/ui/rect_transform.h"

namespace Velorn {

void UIHelper::AttachUI(engine::GameObject* object, engine::GameObject* parent) {
    if (!object) return;
    engine::Transform* t = object->transform();
    engine::RectTransform* rect = engine::AsRectTransform(object);
    engine::Vector2 anchored = rect ? rect->anchoredPosition() : engine::Vector2{};
    engine::Vector2 size = rect ? rect->sizeDelta() : engine::Vector2{};
    engine::Vector3 scale = t->localScale();
    engine::Quaternion rotation = t->rotation();
    object->SetParent(parent, false);
    if (rect) {
        rect->anchoredPosition(anchored);
        rect->sizeDelta(size);
    }
    t->localScale(scale);
    t->rotation(rotation);
}

}  // namespace Velorn
