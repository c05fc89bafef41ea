/*
 * Applies one setting across a whole hierarchy: layers are written object by object, while
 * canvases and raycasters share one template that toggles components. A null root is ignored.
 */
#include "framework/ui/ui_tools.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace Velorn {

namespace {
template <class T>
void SetEnabledInTree(engine::GameObject* root, bool state) {
    if (!root) return;
    // The true argument includes components on inactive objects, so a hidden part already has the
    // new state when it is activated.
    for (T* component : root->GetComponentsInChildren<T>(true))
        component->enabled(state);
}
}  // namespace

void UITools::SetGameObjectLayer(engine::GameObject* root, int layer) {
    if (!root) return;
    root->ForEachDescendant([layer](engine::GameObject* go) { go->layer = layer; });
}

void UITools::SetGraphicRaycasterState(engine::GameObject* root, bool state) {
    SetEnabledInTree<engine::GraphicRaycaster>(root, state);
}

void UITools::SetCanvasState(engine::GameObject* root, bool state) {
    SetEnabledInTree<engine::Canvas>(root, state);
}

}  // namespace Velorn
