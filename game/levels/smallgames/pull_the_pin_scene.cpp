// The pull-the-pin scene: a camera over the world, and two levels as its variants. Both drop their
// balls down a walled channel into the bottle at the bottom: coloured balls wait on the top pin and
// grey ones on the pin below, so pulling the top pin first dyes the grey heap and the second pin
// then lets everything into the bottle. In the second level the lower pin cannot move before the
// top one, and a bomb waits on a pin of its own beside the channel: pulling that pin drops the
// bomb onto the bottle's rim. The level shown carries the hand hints of its two pins, top one first.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/hand_hint.h"
#include "game/levels/smallgames/pull_the_pin_ball.h"
#include "game/levels/smallgames/pull_the_pin_boom.h"
#include "game/levels/smallgames/pull_the_pin_bottle.h"
#include "game/levels/smallgames/pull_the_pin_scene_mgr.h"
#include "game/levels/smallgames/pull_the_pin_stick.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/levels/smallgames/world_scene_parts.h"

namespace Halvane::Game {
namespace {

constexpr float kBallRadius = 0.085f;
const std::vector<engine::Color> kPalette = {{0.93f, 0.33f, 0.31f},
                                             {0.25f, 0.62f, 0.95f},
                                             {0.99f, 0.76f, 0.18f},
                                             {0.40f, 0.80f, 0.40f},
                                             {0.72f, 0.45f, 0.90f}};
// The pins the hints show, in the order they are to be pulled.
constexpr const char* kFirstPin = "PullThePin_1";
constexpr const char* kSecondPin = "PullThePin_2";
// The hand taps a pin on its handle, right of the channel's middle.
constexpr float kHandleX = 0.8f;

void BuildBall(engine::GameObject* root) {
    WorldParts::Sprite(root, {kBallRadius * 2, kBallRadius * 2}, PullThePin_Ball::kGrey);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->drag(0.5f);
    root->AddComponent<engine::CircleCollider2D>()->radius(kBallRadius);
    root->AddComponent<PullThePin_Ball>()->m_Colors = kPalette;
}

void BuildFlash(engine::GameObject* root) {
    WorldParts::Sprite(root, {1.6f, 1.6f}, {1, 0.6f, 0.1f, 0.8f});
}

// A heap of balls filling `size` from its bottom-left corner `at`.
void Heap(engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size, bool colourful) {
    engine::GameObject* go = WorldParts::Object(colourful ? "ColourHeap" : "GreyHeap", parent, at);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->size(size);
    box->enabled(false);  // only its size is read
    auto* spawn = go->AddComponent<PullThePin_Spawn>();
    spawn->ballPrefab = BuildBall;
    spawn->isColorful = colourful;
}

PullThePin_Stick* Pin(engine::GameObject* parent, const std::string& name, engine::Vector2 at, float width,
                      const std::string& guideName = "") {
    engine::GameObject* pin = WorldParts::Object(name, parent, at);
    auto* stick = pin->AddComponent<PullThePin_Stick>();
    stick->guideName = guideName;
    engine::GameObject* body = WorldParts::Object("Body", pin, {0, 0});
    body->layer = engine::LayerMask::NameToLayer(PullThePin_Boom::kStickLayer);
    WorldParts::Sprite(body, {width, 0.16f}, {0.80f, 0.62f, 0.30f});
    body->AddComponent<engine::BoxCollider2D>()->size({width, 0.16f});
    return stick;
}

void Bottle(engine::GameObject* parent) {
    engine::GameObject* go = WorldParts::Object(PullThePin_Bottle::kObjectName, parent, {0, -4.6f});
    go->tag = PullThePin_Bottle::kTag;
    auto* inside = go->AddComponent<engine::BoxCollider2D>();
    inside->size({3.5f, 1.6f});
    inside->isTrigger(true);
    go->AddComponent<engine::EdgeCollider2D>()->points(
        {{-1.8f, 1.0f}, {-1.8f, -0.8f}, {1.8f, -0.8f}, {1.8f, 1.0f}});
    WorldParts::Sprite(go, {3.6f, 1.8f}, {0.75f, 0.90f, 1.0f, 0.35f});
    go->AddComponent<PullThePin_Bottle>()->m_ExplodeFX = BuildFlash;
}

// The channel from the top of the screen down to the bottle, 2.4 wide.
void Channel(engine::GameObject* parent) {
    WorldParts::Wall(parent, "LeftWall", {{-1.2f, 4.5f}, {-1.2f, -3.0f}});
    WorldParts::Wall(parent, "RightWall", {{1.2f, 4.5f}, {1.2f, -3.0f}});
    WorldParts::Wall(parent, "Lid", {{-1.2f, 4.5f}, {1.2f, 4.5f}});
}

engine::GameObject* FirstLevel(engine::GameObject* root) {
    engine::GameObject* level = WorldParts::Object("Level1", root, {0, 0});
    Channel(level);
    Bottle(level);
    Pin(level, "Pin1", {0, 1.5f}, 2.6f, kFirstPin);
    Heap(level, {-1.05f, 1.7f}, {2.1f, 0.45f}, true);
    Pin(level, "Pin2", {0, -1.0f}, 2.6f, kSecondPin);
    Heap(level, {-1.05f, -0.8f}, {2.1f, 0.3f}, false);
    return level;
}

engine::GameObject* SecondLevel(engine::GameObject* root) {
    engine::GameObject* level = WorldParts::Object("Level2", root, {0, 0});
    Channel(level);
    Bottle(level);
    PullThePin_Stick* top = Pin(level, "Pin1", {0, 2.5f}, 2.6f, kFirstPin);
    Heap(level, {-1.05f, 2.7f}, {2.1f, 0.3f}, true);
    PullThePin_Stick* lower = Pin(level, "Pin2", {0, 0.5f}, 2.6f, kSecondPin);
    lower->lastStick = top;
    Heap(level, {-1.05f, 0.7f}, {2.1f, 0.45f}, false);
    // The bomb's pocket right of the channel, over the bottle's right rim.
    WorldParts::Wall(level, "PocketWall", {{2.3f, -0.8f}, {2.3f, -2.3f}});
    Pin(level, "Pin3", {1.75f, -2.3f}, 1.1f);
    engine::GameObject* bomb = WorldParts::Object("Bomb", level, {1.75f, -2.0f});
    WorldParts::Sprite(bomb, {0.44f, 0.44f}, {0.15f, 0.15f, 0.15f});
    bomb->AddComponent<engine::Rigidbody2D>();
    bomb->AddComponent<engine::CircleCollider2D>()->radius(0.22f);
    auto* boom = bomb->AddComponent<PullThePin_Boom>();
    boom->m_ExplosionRadius = 1.5f;
    boom->m_ExplosionFX = BuildFlash;
    return level;
}

void BuildScene(engine::Scene&) {
    WorldParts::MainCamera();
    auto* mgr = engine::GameObject::Create("PullThePin")->AddComponent<PullThePin_SceneMgr>();
    engine::GameObject* canvas = BuildSmallGameCanvas(mgr, std::nullopt);
    engine::GameObject* root = engine::GameObject::Create("Levels");
    for (int i = 0; i < kPullThePinLevels; ++i)
        mgr->goList.emplace_back(BuildPullThePinLevel(i, root));
    HandHint::Build(
        canvas, HandHint::WorldTaps<PullThePin_Stick>(
                    HandHint::ShownVariant(*mgr), {kFirstPin, kSecondPin}, [](const PullThePin_Stick& pin) {
                        const engine::Vector3 at = pin.transform()->position();
                        return engine::Vector2{at.x + kHandleX, at.y};
                    }));
}

}  // namespace

engine::GameObject* BuildPullThePinLevel(int index, engine::GameObject* root) {
    switch (index) {
        case 0:
            return FirstLevel(root);
        case 1:
            return SecondLevel(root);
        default:
            return nullptr;
    }
}

void RegisterPullThePinScene() {
    WorldParts::NameGameLayers();
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::PullThePin)), BuildScene);
}

}  // namespace Halvane::Game
