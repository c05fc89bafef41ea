/*
 * Carries a UI object's layout across a change of parent, tints object trees and tests the first
 * touch against the UI. The methods are static and share one thing, the raycast result list, which
 * the touch test fills and empties again before it returns.
 */
#include "framework/ui/ui_helper.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Velorn {

void UIHelper::AttachUI(engine::GameObject* object, engine::GameObject* parent) {
    if (!object) return;
    // The layout is read before SetParent, which may change it, and written back afterwards.
    // Without a RectTransform just scale and rotation are carried over.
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

void UIHelper::SetUINodeColor(engine::GameObject* object, engine::Color color) {
    if (!object) return;
    if (auto* image = object->GetComponent<engine::Image>()) image->color = color;
    if (auto* text = object->GetComponent<engine::Text>()) text->color = color;
    // Recurses through the children, so a nested label is tinted too; an object with neither
    // component is simply passed through.
    for (size_t i = 0; i < object->childCount(); ++i)
        SetUINodeColor(object->GetChild(i), color);
}

std::vector<engine::RaycastResult>& UIHelper::m_TestCache() {
    static std::vector<engine::RaycastResult> cache;
    return cache;
}

bool UIHelper::IsPointOverUIMobile() {
    if (engine::Input::touchCount() == 0) return false;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    engine::PointerEventData eventData;
    eventData.position = engine::Input::GetTouch(0).position;
    std::vector<engine::RaycastResult>& hits = m_TestCache();
    events->RaycastAll(eventData, hits);
    bool over = !hits.empty();
    // The list is shared between calls, so the answer is taken first and no old hits are left for
    // the next test.
    hits.clear();
    return over;
}

}  // namespace Velorn
