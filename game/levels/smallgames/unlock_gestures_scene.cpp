// The scene of the pattern-lock game: a three-by-three grid of points with a key over each, the
// countdown, the prompt, the mask over the grid while the pattern is shown, the failure tip, and
// the hand hint that draws the pattern of the variant shown. Both patterns are straight strokes
// through three points.
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/hand_hint.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/levels/smallgames/small_game_scenes.h"
#include "game/levels/smallgames/unlock_gesture_controller.h"
#include "game/levels/smallgames/world_scene_parts.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {
namespace {

constexpr float kSpacing = 200;
constexpr float kGridY = -60;
constexpr engine::Color kClear{1, 1, 1, 0};

engine::Vector2 PointOffset(int index) {
    const int row = index / 3, column = index % 3;
    return {static_cast<float>(column - 1) * kSpacing, kGridY + static_cast<float>(1 - row) * kSpacing};
}

void BuildScene(engine::Scene&) {
    auto* mgr = engine::GameObject::Create("UnlockGestures")->AddComponent<UnlockGestureController>();
    engine::GameObject* canvas = BuildSmallGameCanvas(mgr, GameUI::kBackground);
    GameUI::Translate(GameUI::Label("Prompt", canvas, "", 40, {680, 100}, {0, 420}, GameUI::kText),
                      "UnlockGestures_Prompt");
    mgr->m_CountDownText = GameUI::Label("CountDown", canvas, "", 96, {200, 140}, {0, 290}, GameUI::kAccent);

    engine::GameObject* grid = GameUI::Node("Grid", canvas, {640, 640})->gameObject();
    for (int i = 0; i < 9; ++i) {
        engine::GameObject* point =
            GameUI::Node("Point" + std::to_string(i), grid, {90, 90}, PointOffset(i))->gameObject();
        engine::Image* dot = GameUI::Plate(point, engine::Color::white());
        dot->raycastTarget = false;
        mgr->allPointList.emplace_back(dot);
        engine::GameObject* key = GameUI::Node(std::to_string(i), point, {150, 150})->gameObject();
        key->tag = "TheKeys";
        key->AddComponent<engine::Image>()->color = kClear;
    }
    mgr->m_TotalUnlockPathList = {{{6, 4, 2}}, {{0, 1, 2}}};

    engine::GameObject* mask = Velorn::UITemplates::StretchedNode("Mask", canvas)->gameObject();
    mask->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.25f};
    mgr->maskObj = mask;

    engine::Button* tip =
        GameUI::TranslatedButton("FailureTip", canvas, "UnlockGestures_Failure", {600, 110}, {0, -470});
    tip->gameObject()->AddComponent<engine::CanvasGroup>();
    mgr->failureTipsBtn = tip;

    mgr->lineParent = engine::GameObject::Create("Lines");
    mgr->lineMat = std::make_shared<engine::Material>("UnlockLine");

    // The grid sits in the canvas's middle: a key's canvas point is its point's offset.
    const int shown = SmallGameMgrBase::VariantToShow(mgr->m_TotalUnlockPathList.size());
    HandHintStep draw{UnlockGestureController::kGuideName, {}};
    for (int point : mgr->m_TotalUnlockPathList[static_cast<size_t>(shown)].UnlockPathList)
        draw.path.push_back(PointOffset(point));
    HandHint::Build(canvas, {draw});
}

}  // namespace

void RegisterUnlockGesturesScene() {
    WorldParts::NameGameLayers();
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::UnlockGestures)), BuildScene);
}

}  // namespace Halvane::Game
