// The fly-cutters scene: its own camera and canvas under the small-game panel, the ball (an object
// named "Ball" holding its own image, also named "Ball", and the stuck knives), the win's burst of
// stars, the place where the knives wait and, beside them, the count of knives left. Two layouts: the
// schedule's variant picks the numbers and the backdrop.
#include <memory>

#include "engine/assets/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/cutting/cutting_scenes.h"
#include "game/levels/smallgames/cutting/fly_cutters_mgr.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {
namespace {

constexpr float kBallRadius = 120;
constexpr engine::Vector2 kBallPlace{0, 250};
// A knife: blade tip inside the ball, handle out below it; only the part outside can be touched.
constexpr engine::Vector2 kKnifeSize{18, 180};
constexpr float kKnifeInside = 40;
constexpr engine::Vector2 kTouchSize{12, kKnifeSize.y - kKnifeInside};
// A knife's blade hangs this far below the knife's own place.
constexpr float kBladeDrop = kBallRadius - kKnifeInside + kKnifeSize.y / 2;
// Right of the waiting knives, level with their blades: clear of the ball, of the knives stuck in
// it (which reach out to the ball's radius plus their outside length) and of the thrown ones.
constexpr engine::Vector2 kCounterPlace{170, FlyCuttersMgr::kWaitingPlace.y - kBladeDrop};

struct Layout {
    int flyCutterNum;
    int obstaclesNum;
    int angularSpeed;
    engine::Color sky;
    engine::Color ball;
};

const Layout kLayouts[] = {
    {4, 3, 9, {0.93f, 0.89f, 0.80f}, {0.62f, 0.42f, 0.25f}},
    {5, 4, -12, {0.80f, 0.90f, 0.86f}, {0.85f, 0.55f, 0.20f}},
};

engine::Image* Needle(const char* name, engine::GameObject* knife, engine::Color color) {
    engine::RectTransform* node = GameUI::Node(name, knife, kKnifeSize, {0, -kBladeDrop});
    engine::Image* image = GameUI::Plate(node->gameObject(), color);
    image->raycastTarget = false;
    return image;
}

void BuildKnife(engine::GameObject* root) {
    engine::RectTransform* rect = engine::AsRectTransform(root);
    if (!rect) rect = root->AddComponent<engine::RectTransform>();
    rect->sizeDelta({0, 0});
    auto* cutter = root->AddComponent<Cutter>();
    cutter->m_RectTransform = rect;
    cutter->m_Needle_1 = Needle("Needle1", root, {0.30f, 0.45f, 0.75f});
    cutter->m_Needle_2 = Needle("Needle2", root, {0.25f, 0.25f, 0.28f});
    // Moved by tweens and by the spinning ball; the body only carries the trigger area.
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->gravityScale(0);
    auto* area = root->AddComponent<engine::BoxCollider2D>();
    area->isTrigger(true);
    area->size(kTouchSize);
    area->offset({0, -(kBallRadius + kTouchSize.y / 2)});
}

void BuildScene(engine::Scene&) {
    const Layout& layout = kLayouts[SmallGameMgrBase::VariantToShow(std::size(kLayouts))];

    auto* mgr = engine::GameObject::Create("FlyCutters")->AddComponent<FlyCuttersMgr>();
    engine::GameObject* canvasObject = BuildSmallGameCanvas(mgr, layout.sky);
    for (const Layout& each : kLayouts) {
        engine::Image* sky = GameUI::Backdrop(canvasObject, each.sky);
        mgr->goList.emplace_back(sky->gameObject());
    }
    mgr->flyCutterNum = layout.flyCutterNum;
    mgr->obstaclesNum = layout.obstaclesNum;
    mgr->angularSpeed = layout.angularSpeed;
    mgr->m_CutterPrefab = std::make_shared<engine::PrefabAsset>("Cutter", BuildKnife);

    mgr->m_CutterContent = GameUI::Node("CutterContent", canvasObject, {0, 0});
    engine::RectTransform* ball =
        GameUI::Node("Ball", canvasObject, {2 * kBallRadius, 2 * kBallRadius}, kBallPlace);
    engine::RectTransform* face =
        GameUI::Node("Ball", ball->gameObject(), {2 * kBallRadius, 2 * kBallRadius});
    GameUI::Plate(face->gameObject(), layout.ball)->raycastTarget = false;
    mgr->m_Ball = ball;
    mgr->m_BallText =
        GameUI::Label("BallText", canvasObject, "", 64, {200, 90}, kCounterPlace, GameUI::kBackground);
    engine::Text* burst = GameUI::Label("BallWinFx", canvasObject, "\u2605 \u2605 \u2605", 96, {500, 160},
                                        kBallPlace, GameUI::kAccent);
    mgr->BallWinFx = burst->gameObject();
    mgr->BallWinFx->SetActive(false);
}

}  // namespace

void RegisterFlyCuttersScene() {
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::FlyCutters)), BuildScene);
}

}  // namespace Halvane::Game
