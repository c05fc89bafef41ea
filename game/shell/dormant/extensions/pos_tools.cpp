/*
 * Projects a world point to the screen with the main camera, then maps that screen point into the
 * canvas rectangle with the canvas's own camera. The two cameras may differ.
 */
#include "game/shell/dormant/extensions/pos_tools.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Halvane::Game {

engine::Vector2 PosTools::ConvertWorldToUIPos(engine::Vector3 worldPos, const engine::Canvas* canvas) const {
    const engine::Camera* camera = engine::Camera::main();
    engine::RectTransform* rect = canvas ? engine::AsRectTransform(canvas->gameObject()) : nullptr;
    // A null canvas also ends here. The zero point is a valid position too, so callers cannot tell
    // failure from a real result.
    if (!camera || !rect) return {};
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y},
                                                                          canvas->worldCamera.get(), local))
        return {};
    return local;
}

}  // namespace Halvane::Game
