// The love-ball scene: a camera over the world, the failure text on the scene's own canvas, and two
// levels as its variants. In each a blue ball and its partner, the pink one named "Ball", hang
// still until the first stroke is released. In the first both hang over an open drop with a wall
// on the right: one slope under both rolls them against the wall and together. In the second the
// partner waits in a cup on the right and the blue ball high on the left: a ramp from under it to
// the cup's rim rolls it in. Walls and balls are on the "Target" layer, so strokes cannot cross
// them; the drawn lines are on "Line".
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/canvas_group.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/ball.h"
#include "game/levels/smallgames/line.h"
#include "game/levels/smallgames/line_creator.h"
#include "game/levels/smallgames/love_ball_failur_text.h"
#include "game/levels/smallgames/love_ball_mgr.h"
#include "game/levels/smallgames/scene_go_mgr.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/levels/smallgames/world_scene_parts.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {
namespace {

constexpr float kBallRadius = 0.35f;
constexpr float kLineWidth = 0.1f;
constexpr engine::Color kSeekerColour{0.30f, 0.55f, 0.95f};
constexpr engine::Color kPartnerColour{0.96f, 0.45f, 0.65f};
constexpr engine::Color kInk{0.96f, 0.93f, 0.82f};

struct LevelLayout {
    const char* name;
    engine::Vector2 seeker;   // the ball that carries Ball
    engine::Vector2 partner;  // the one named "Ball"
    std::vector<std::vector<engine::Vector2>> walls;
    float lineLimit;
    float gravityScale;
};

const std::vector<LevelLayout>& Levels() {
    static const std::vector<LevelLayout> levels = {
        {"Level1", {-2.0f, 2.5f}, {2.0f, 2.5f}, {{{3.0f, 3.5f}, {3.0f, -2.0f}}}, 8.0f, 1.0f},
        {"Level2",
         {-2.2f, 3.0f},
         {1.6f, -0.8f},
         {{{0.7f, 0.4f}, {0.7f, -1.8f}, {2.5f, -1.8f}, {2.5f, 0.4f}}},
         6.0f,
         0.8f},
    };
    return levels;
}

void BuildLine(engine::GameObject* root) {
    root->layer = WorldParts::kLineLayer;
    auto* line = root->AddComponent<Line>();
    auto* renderer = root->AddComponent<engine::LineRenderer>();
    renderer->widthMultiplier(kLineWidth);
    renderer->startColor = renderer->endColor = kInk;
    static const auto ink = [] {
        auto material = std::make_shared<engine::Material>("LoveBall_Line");
        material->color(kInk);
        return material;
    }();
    renderer->material = ink;
    renderer->positionCount(0);
    line->lineRenderer = renderer;
    auto* edge = root->AddComponent<engine::EdgeCollider2D>();
    edge->enabled(false);
    line->edgeCol = edge;
}

// A drawn line stands where it was drawn.
void BuildLineBody(engine::GameObject* root) {
    root->layer = WorldParts::kLineLayer;
    root->AddComponent<engine::Rigidbody2D>()->bodyType(engine::RigidbodyType2D::Static);
}

// The shared round plate, sized to a ball; nullptr when it is missing (the ball shows as a square).
std::shared_ptr<engine::Sprite> RoundSprite() {
    static const std::shared_ptr<engine::Sprite> round = []() -> std::shared_ptr<engine::Sprite> {
        auto circle = engine::Resources::Load<engine::Sprite>("UI/Common/Circle");
        if (!circle) return nullptr;
        return std::make_shared<engine::Sprite>("LoveBall_Ball", circle->texture(), circle->rect(),
                                                engine::Vector2{0.5f, 0.5f},
                                                circle->rect().width / (kBallRadius * 2));
    }();
    return round;
}

engine::Rigidbody2D* HangingBall(engine::GameObject* level, const std::string& name, engine::Vector2 at,
                                 engine::Color colour, float gravityScale) {
    engine::GameObject* go = WorldParts::Object(name, level, at);
    go->layer = WorldParts::kTargetLayer;
    WorldParts::Sprite(go, {kBallRadius * 2, kBallRadius * 2}, colour)->sprite = RoundSprite();
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->bodyType(engine::RigidbodyType2D::Kinematic);
    body->gravityScale(gravityScale);
    go->AddComponent<engine::CircleCollider2D>()->radius(kBallRadius);
    return body;
}

engine::GameObject* Level(engine::GameObject* root, const LevelLayout& layout) {
    engine::GameObject* level = WorldParts::Object(layout.name, root, {0, 0});
    for (size_t i = 0; i < layout.walls.size(); ++i) {
        WorldParts::Wall(level, "Wall" + std::to_string(i + 1), layout.walls[i])->layer =
            WorldParts::kTargetLayer;
    }
    engine::Rigidbody2D* seeker =
        HangingBall(level, "BlueBall", layout.seeker, kSeekerColour, layout.gravityScale);
    seeker->gameObject()->AddComponent<Ball>();
    engine::Rigidbody2D* partner =
        HangingBall(level, Ball::kPartnerName, layout.partner, kPartnerColour, layout.gravityScale);
    level->AddComponent<SceneGoMgr>()->rigList = {seeker, partner};

    auto* creator = WorldParts::Object("LineCreator", level, {0, 0})->AddComponent<LineCreator>();
    creator->linePrefab = BuildLine;
    creator->lineParent = BuildLineBody;
    creator->lineLimit = layout.lineLimit;
    return level;
}

void FailureText(LoveBallMgr* mgr) {
    engine::GameObject* canvas = BuildSmallGameCanvas(mgr, std::nullopt);
    engine::GameObject* node = GameUI::Node("FailureText", canvas, {600, 100}, {0, 380})->gameObject();
    GameUI::Translate(GameUI::Label("Text", node, "", 44, {600, 100}, {0, 0}, kSeekerColour),
                      "LoveBall_Failure");
    node->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    node->AddComponent<LoveBall_FailurText>();
}

void BuildScene(engine::Scene&) {
    WorldParts::MainCamera();
    auto* mgr = engine::GameObject::Create("LoveBall")->AddComponent<LoveBallMgr>();
    FailureText(mgr);
    engine::GameObject* root = engine::GameObject::Create("Levels");
    const std::vector<LevelLayout>& levels = Levels();
    // The manager keeps the drawing of the level it is going to show.
    const int shown = SmallGameMgrBase::VariantToShow(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        engine::GameObject* level = Level(root, levels[i]);
        mgr->goList.emplace_back(level);
        if (static_cast<int>(i) == shown) mgr->LineCreator = level->FindChild("LineCreator");
    }
}

}  // namespace

void RegisterLoveBallScene() {
    WorldParts::NameGameLayers();
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::LoveBall)), BuildScene);
}

}  // namespace Halvane::Game
