// The UI root: the camera, and the root canvas holding the panel holder and the holder templates
// are built under before they are bound. The camera stays outside the canvas, which places itself
// in front of it.
#include "engine/assets/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_camera.h"
#include "framework/resources/files/project_path_config.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_tools.h"

namespace Velorn {

namespace {
void BuildUIRoot(engine::GameObject* root) {
    engine::GameObject* cameraObject = engine::GameObject::Create("UICamera", root);
    cameraObject->transform()->localPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<engine::UICamera>();
    camera->orthographicSize = 6.67f;
    // Hidden and cached panels and pooled objects wait on the hidden layer, out of the picture.
    camera->cullingMask = ~(1 << UITools::HIDE_LAYER);

    engine::GameObject* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas", root);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvasObject->AddComponent<engine::CanvasScaler>();

    engine::GameObject* panelRoot = UITemplates::StretchedNode("PanelRoot", canvasObject)->gameObject();
    engine::GameObject* hideRoot = UITemplates::StretchedNode("HideRoot", canvasObject)->gameObject();
    hideRoot->layer = UITools::HIDE_LAYER;

    auto* uiRoot = root->AddComponent<UIRoot>();
    uiRoot->m_PanelRoot = panelRoot;
    uiRoot->m_HideRoot = hideRoot;
    uiRoot->m_UICamera = camera;
    uiRoot->m_RootCanvas = canvas;
    root->ForEachDescendant([](engine::GameObject* go) {
        if (go->layer == 0) go->layer = UITools::UI_LAYER;
    });
}
}  // namespace

void RegisterUIRootTemplate() {
    engine::Resources::RegisterTemplate(
        ProjectPathConfig::ResourcesPath2Path(ProjectPathConfig::uiRootPath()), BuildUIRoot);
}

}  // namespace Velorn
