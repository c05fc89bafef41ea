/*
 * Projects an element's world corners through the UI camera and returns two of them by value. The
 * static buffer is overwritten by each call with an element and a camera, so calls must not
 * overlap on different threads.
 */
#include "framework/ui/metrics/rect_transform_helper.h"

#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_mgr.h"
#include "framework/ui/ui_root.h"

namespace Velorn {

std::array<engine::Vector2, 2> RectTransformHelper::GetRectTransformViewPort(
    const engine::RectTransform* target) {
    UIRoot* root = UIMgr::TryS() ? UIMgr::S()->uiRoot() : nullptr;
    engine::UICamera* camera = root ? root->uiCamera() : nullptr;
    if (!target || !camera) return {};
    // Corners: bottom-left, top-left, top-right, bottom-right.
    target->GetWorldCorners(m_TempPosArray);
    // Two opposite corners describe the whole area as long as the element is not rotated on the
    // screen.
    engine::Vector3 lowerLeft = camera->WorldToViewportPoint(m_TempPosArray[0]);
    engine::Vector3 upperRight = camera->WorldToViewportPoint(m_TempPosArray[2]);
    return {engine::Vector2{lowerLeft.x, lowerLeft.y}, engine::Vector2{upperRight.x, upperRight.y}};
}

}  // namespace Velorn
