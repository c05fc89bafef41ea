/*
 * Refresh converts the target's corners to the canvas's local space, derives the centre, the final
 * radius and the starting radius, and hands the centre and the starting radius to the material.
 * Update then eases the current radius towards the final one, with yVelocity carrying the speed
 * from frame to frame.
 */
#include "game/shell/dormant/global/ui_clip_mask.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace {
constexpr const char* kCanvasName = "Canvas";
constexpr const char* kCenterProperty = "_Center";
constexpr const char* kRadiusProperty = "_Silder";
}  // namespace

void UIClipMask::Refresh() {
    engine::GameObject* canvasObject = engine::GameObject::Find(kCanvasName);
    engine::Canvas* canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
    engine::RectTransform* canvasRect = canvasObject ? engine::AsRectTransform(canvasObject) : nullptr;
    engine::Image* image = target.get();
    // Without a canvas, its rect or a target, it leaves before any field or shader value is
    // touched.
    if (!canvas || !canvasRect || !image) return;
    corners = image->rectTransform()->GetWorldCorners();
    const engine::UICamera* camera = canvas->worldCamera.get();
    auto toCanvas = [&](engine::Vector2 screen) {
        engine::Vector2 local;
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, screen, camera, local);
        return local;
    };
    const engine::Vector2 bottomLeft = toCanvas({corners[0].x, corners[0].y});
    const engine::Vector2 topRight = toCanvas({corners[2].x, corners[2].y});
    // Half the diagonal, which is the radius of the circle through the target's corners: a target
    // of 60 by 80 gives 50.
    diameter = engine::Vector2::Distance(topRight, bottomLeft) / 2;
    const engine::Vector2 middle =
        toCanvas({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    center = {middle.x, middle.y, 0, 0};

    engine::Image* own = GetComponent<engine::Image>();
    // A material is made just for an image that has none. One already assigned is changed in
    // place, so whatever else shares that object gets the same values.
    if (own && !own->material) own->material = std::make_shared<engine::Material>();
    material = own ? own->material : nullptr;
    if (material) material->SetVector(kCenterProperty, center);

    // The farthest canvas corner decides the starting radius: with the target in the middle of an
    // 800 by 600 canvas it is 500. The maximum begins at the present value of current, so a
    // refresh never makes it smaller.
    for (const engine::Vector3& corner : canvasRect->GetLocalCorners())
        current = std::max(current, engine::Vector2::Distance({corner.x, corner.y}, middle));
    if (material) material->SetFloat(kRadiusProperty, current);
}

void UIClipMask::Update() {
    const float next =
        engine::Mathf::SmoothDamp(current, diameter, yVelocity, kSmoothTime, engine::Time::deltaTime());
    // Once a step no longer moves the radius noticeably, the shader value is left alone.
    if (engine::Mathf::Approximately(next, current)) return;
    current = next;
    if (material) material->SetFloat(kRadiusProperty, current);
}
