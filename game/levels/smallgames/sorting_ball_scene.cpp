// The scene of the sorting-balls game: four bottles in a row, two holding red and blue balls in
// mixed order and two empty.
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/bottle.h"
#include "game/levels/smallgames/little_balls.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/levels/smallgames/small_game_scenes.h"
#include "game/levels/smallgames/sorting_start.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {
namespace {

constexpr engine::Color kBackdrop{0.16f, 0.20f, 0.30f};
constexpr engine::Color kGlass{0.80f, 0.88f, 0.95f, 0.55f};
constexpr engine::Vector2 kBottleSize{110, 300};
// Four balls stacked edge to edge take 256 of the bottle's 300 units of height.
constexpr float kBallSize = 64;
constexpr float kBottleStep = 150;
// Centres four bottles on the row's middle: their x runs -225, -75, 75, 225. Another bottle count
// needs another start, since 1.5 is half of the three gaps.
constexpr float kFirstBottleX = -1.5f * kBottleStep;

// A bottle stands in the next place of the row (no layout group: it would undo a closed bottle's
// sinking).
void BuildBottle(engine::GameObject* root) {
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->sizeDelta(kBottleSize);
    // The new bottle is already among its parent's children here, so the count less one is its own
    // index: the third bottle sees 3 children, takes place 2 and lands at x = 75. Without a parent
    // it takes place 0.
    const int place = root->transform()->parent() ? root->transform()->parent()->childCount() - 1 : 0;
    rect->anchoredPosition({kFirstBottleX + kBottleStep * static_cast<float>(place), 0});
    GameUI::Plate(root, kGlass);
    root->AddComponent<engine::Button>();
    root->AddComponent<Bottle>();
}

void BuildBall(engine::GameObject* root) {
    auto* rect = root->AddComponent<engine::RectTransform>();
    // Anchored to the middle of the bottle's floor, so a ball's position is measured up from
    // there.
    rect->anchorMin({0.5f, 0});
    rect->anchorMax({0.5f, 0});
    rect->sizeDelta({kBallSize, kBallSize});
    auto* image = root->AddComponent<engine::Image>();
    image->sprite = engine::Resources::Load<engine::Sprite>("UI/SortingBall/BallPlain");
    auto* ball = root->AddComponent<LittleBalls>();
    ball->sprites = {engine::Resources::Load<engine::Sprite>("UI/SortingBall/BallBlue"),
                     engine::Resources::Load<engine::Sprite>("UI/SortingBall/BallRed")};
    GameUI::Label("Mark", root, "", 30, {kBallSize, kBallSize}, {0, 0}, engine::Color::white());
}

void BuildScene(engine::Scene&) {
    // The component can be added before its fields are set, because it reads them in Start, on the
    // scene's first frame.
    auto* start = engine::GameObject::Create("SortingBall")->AddComponent<SortingStart>();
    engine::GameObject* canvas = BuildSmallGameStage(kBackdrop).canvas;
    GameUI::Translate(GameUI::Label("Prompt", canvas, "", 40, {680, 100}, {0, 420}, GameUI::kText),
                      "SortingBall_Prompt");
    // Keep other objects out of this node: BuildBottle counts its children to find a bottle's
    // place.
    engine::GameObject* content = GameUI::Node("Bottles", canvas, {640, 320}, {0, -60})->gameObject();
    start->Content = content;
    start->bottleTemplate = BuildBottle;
    start->ballTemplate = BuildBall;
    using B = BallType;
    // Each colour has four balls in all, two in each filled bottle; the last two entries list
    // none.
    start->bottleDatas = {
        {{B::Red, B::Red, B::Blue, B::Blue}}, {{B::Blue, B::Blue, B::Red, B::Red}}, {{}}, {{}}};
}

}  // namespace

void RegisterSortingBallScene() {
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::SortingBall)), BuildScene);
}

}  // namespace Halvane::Game
