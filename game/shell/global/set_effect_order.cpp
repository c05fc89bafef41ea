/*
 * Copies the order once per call, so it has to be called again after the canvas order, the offset
 * or the active renderers change; canvas order 10 with offset 1 gives 11.
 */
#include "game/shell/global/set_effect_order.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

void SetEffectOrder::RefreshSortingOrder() {
    engine::Canvas* canvas = parentCanvas.get();
    if (!canvas) return;
    const int order = canvas->sortingOrder() + offset;
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(false))
        renderer->sortingOrder = order;
}
