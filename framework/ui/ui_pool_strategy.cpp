/*
 * Each hook passes its object to UITools::SetGameObjectLayer, which rewrites the layer over the
 * whole subtree, so the cost of a switch grows with the hierarchy's size.
 */
#include "framework/ui/ui_pool_strategy.h"

#include "framework/ui/ui_tools.h"

namespace Velorn {

void UIPoolStrategy::ProcessContainer(engine::GameObject* container) {
    UITools::SetGameObjectLayer(container, UITools::HIDE_LAYER);
}

void UIPoolStrategy::OnAllocate(engine::GameObject* result) {
    UITools::SetGameObjectLayer(result, UITools::UI_LAYER);
}

void UIPoolStrategy::OnRecycle(engine::GameObject* result) {
    UITools::SetGameObjectLayer(result, UITools::HIDE_LAYER);
}

}  // namespace Velorn
