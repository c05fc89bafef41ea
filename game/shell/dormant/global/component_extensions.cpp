/*
 * Reaches the rect node by casting the component's transform, after a null check on the component.
 */
#include "game/shell/dormant/global/component_extensions.h"

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

engine::RectTransform* ComponentExtensions::rectTransform(const engine::Component* component) {
    return component ? engine::AsRectTransform(component->transform()) : nullptr;
}
