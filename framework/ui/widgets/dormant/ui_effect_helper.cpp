/*
 * Works out a sorting order from the canvas around a node and writes it to an effect's renderers.
 * The order is written once, so a later change of the canvas order needs another call.
 */
#include "framework/ui/widgets/dormant/ui_effect_helper.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace Velorn {

int UIEffectHelper::GetLayerOffset(const engine::Transform* parent, int offsetOrder) {
    if (!parent) return offsetOrder;
    engine::Canvas* canvas = engine::Canvas::Of(parent->gameObject());
    // With a canvas at order 100, offset 5 gives 105 and offset -1 gives 99.
    return canvas ? offsetOrder + canvas->sortingOrder() : offsetOrder;
}

void UIEffectHelper::AddUIEffect(engine::Transform* parent, engine::GameObject* effectRoot, int offsetOrder,
                                 bool resetParent) {
    if (!parent || !effectRoot) return;
    int order = GetLayerOffset(parent, offsetOrder);
    if (resetParent) effectRoot->SetParent(parent->gameObject(), true);
    for (engine::Renderer* renderer : effectRoot->GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = order;
}

}  // namespace Velorn
