/*
 * Builds the camera and canvas a small game is drawn on. BuildSmallGameStage makes both and ties
 * the canvas to the camera; BuildSmallGameCanvas adds the step of storing them in a manager, for
 * games that have one.
 */
#include "game/levels/smallgames/small_game_canvas.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {
namespace {

// Below every panel: the panel manager numbers their canvases from 0 up.
constexpr int kCanvasOrder = -1;

}  // namespace

SmallGameStage BuildSmallGameStage(std::optional<engine::Color> backdrop) {
    engine::GameObject* cameraObject = engine::GameObject::Create("GameCamera");
    cameraObject->transform()->localPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<engine::UICamera>();
    camera->orthographicSize = 6.67f;

    engine::GameObject* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("GameCanvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    // In this mode the canvas is drawn through worldCamera, which is why the camera is made first.
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->sortingOrder(kCanvasOrder);
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    if (backdrop) GameUI::Backdrop(canvasObject, *backdrop);
    return {canvasObject, camera};
}

// mgr must not be null, as it is written to without a test.
engine::GameObject* BuildSmallGameCanvas(SmallGameMgrBase* mgr, std::optional<engine::Color> backdrop) {
    SmallGameStage stage = BuildSmallGameStage(backdrop);
    mgr->Canvas = engine::AsRectTransform(stage.canvas);
    mgr->CanvasCamera = stage.camera;
    return stage.canvas;
}

}  // namespace Halvane::Game
