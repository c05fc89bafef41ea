#include "framework/ui/templates/ui_template_nodes.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace Velorn::UITemplates {

namespace {
void Stretch(engine::RectTransform* rect) {
    rect->anchorMin({0, 0});
    rect->anchorMax({1, 1});
    rect->sizeDelta({0, 0});
    rect->anchoredPosition({0, 0});
}
}  // namespace

engine::RectTransform* StretchRoot(engine::GameObject* root) {
    engine::RectTransform* rect = engine::AsRectTransform(root);
    if (!rect) rect = root->AddComponent<engine::RectTransform>();
    Stretch(rect);
    return rect;
}

engine::RectTransform* StretchedNode(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* node = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    engine::RectTransform* rect = engine::AsRectTransform(node);
    Stretch(rect);
    return rect;
}

void MakePanelRoot(engine::GameObject* root) {
    StretchRoot(root);
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
}

}  // namespace Velorn::UITemplates
