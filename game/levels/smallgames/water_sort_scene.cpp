// The water-sort scene: a camera over the world and two levels as its variants. The first has two
// bottles of two colours and an empty one; the second two bottles of two colours in alternating
// layers and two empty ones. The level shown carries the hand hint of its first pour.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/shader.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/bottle_water_shader.h"
#include "game/levels/smallgames/hand_hint.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/levels/smallgames/water_sort_mgr.h"
#include "game/levels/smallgames/world_scene_parts.h"

namespace Halvane::Game {
namespace {

constexpr engine::Vector2 kBottleSize{0.9f, 2.4f};
constexpr engine::Vector2 kWaterSize{0.8f, 2.3f};
// Where the bottles' mouths stand. A bottle's object is at its mouth: a pour brings the mouth over
// the other bottle and tilts the bottle about it, so that the stream falls from it straight in.
constexpr float kMouthY = 0.2f;
// The bottles keep the game's levels: the floor at 1.4 and four boxes of 1.2 above it, which the
// shader spreads over the water sprite from its bottom edge to its top edge.
constexpr float kFloorLevel = 1.4f;
constexpr float kFullLevel = kFloorLevel + 4 * 1.2f;
const std::vector<engine::Color> kPalette = {
    {0.93f, 0.30f, 0.30f}, {0.25f, 0.55f, 0.95f}, {0.35f, 0.80f, 0.40f}};
const std::vector<RotateAngle> kAngles = {{80, 90}, {70, 80}, {60, 70}, {45, 60}};
// The hinted first pour of each level: lift this bottle, pour it into that one.
constexpr const char* kLiftHint = "WaterSort_1";
constexpr const char* kPourHint = "WaterSort_2";

std::shared_ptr<engine::Shader> WaterShader() {
    static std::shared_ptr<engine::Shader> shader = BottleWaterShader::Make(
        "Wendrix/BottleWater",
        {(kFloorLevel + kFullLevel) / 2, kWaterSize.y / (kFullLevel - kFloorLevel), 4});
    return shader;
}

void BuildSparkle(engine::GameObject* root) {
    WorldParts::Sprite(root, {0.3f, 0.3f}, {1, 1, 0.6f});
}

struct BottleLayout {
    const char* name;
    float x;
    std::vector<int> colours;
    const char* guideName = "";
};

void Bottle(engine::GameObject* mgr, const BottleLayout& layout) {
    engine::GameObject* go = WorldParts::Object(layout.name, mgr, {layout.x, kMouthY});
    const engine::Vector2 glass{0, -kBottleSize.y / 2};
    auto* shape = go->AddComponent<engine::BoxCollider2D>();
    shape->size(kBottleSize);
    shape->offset(glass);
    auto* bottle = go->AddComponent<WaterBottle>();
    bottle->m_WaterBottle =
        WorldParts::Sprite(WorldParts::Object("Glass", go, glass), kBottleSize, {0.85f, 0.95f, 1.0f, 0.35f});
    bottle->m_WaterChildSpriteRender =
        WorldParts::Sprite(WorldParts::Object("Water", go, glass), kWaterSize, {1, 1, 1, 0.9f});
    engine::GameObject* cap = WorldParts::Object("Cap", go, {0, 0.1f});
    WorldParts::Sprite(cap, {0.7f, 0.2f}, {0.55f, 0.35f, 0.2f});
    bottle->m_BottleCap = cap;
    // The bottle's code puts the stream's object beside the glass's floor and stretches it up to the
    // pouring bottle's mouth; its flow is drawn back over the middle of the glass.
    engine::GameObject* stream = WorldParts::Object("Stream", go, {0, 0});
    const float flowX = (kBottleSize.x / 2 + WaterBottle::kStreamGap) / WaterBottle::kStreamWidth;
    WorldParts::Sprite(WorldParts::Object("Flow", stream, {flowX, 0.5f}), {1, 1}, {1, 1, 1});
    stream->transform()->localScale({0, 0, 0});
    bottle->waterRectangle = stream;
    bottle->shader = WaterShader();
    bottle->m_WinEffect = BuildSparkle;
    bottle->ColorList = kPalette;
    bottle->RotateAngleList = kAngles;
    bottle->CurrentCount = static_cast<int>(layout.colours.size());
    std::vector<int> colours = layout.colours;
    colours.resize(4, 0);
    bottle->m_BottleWaterColor = colours;
    bottle->guideName = layout.guideName;
}

struct LevelLayout {
    const char* name;
    std::vector<BottleLayout> bottles;
};

const std::vector<LevelLayout> kLevels = {
    {"Level1",
     {{"Bottle1", -1.8f, {0, 0, 1, 1}, kLiftHint},
      {"Bottle2", 0, {1, 1, 0, 0}},
      {"Bottle3", 1.8f, {}, kPourHint}}},
    {"Level2",
     {{"Bottle1", -2.4f, {0, 2, 0, 2}, kLiftHint},
      {"Bottle2", -0.8f, {2, 0, 2, 0}},
      {"Bottle3", 0.8f, {}, kPourHint},
      {"Bottle4", 2.4f, {}}}},
};

engine::GameObject* BuildLevel(engine::GameObject* root, const LevelLayout& layout) {
    engine::GameObject* level = WorldParts::Object(layout.name, root, {0, 0});
    level->AddComponent<WaterSortMgr>();
    for (const BottleLayout& bottle : layout.bottles)
        Bottle(level, bottle);
    return level;
}

void BuildScene(engine::Scene&) {
    WorldParts::MainCamera();
    auto* mgr = engine::GameObject::Create("WaterSort")->AddComponent<WaterBottleSceneMgr>();
    engine::GameObject* canvas = BuildSmallGameCanvas(mgr, std::nullopt);
    engine::GameObject* root = engine::GameObject::Create("Levels");
    for (const LevelLayout& level : kLevels)
        mgr->goList.emplace_back(BuildLevel(root, level));
    // The hand taps the bottle to lift, then the bottle to pour it into, on their glasses.
    HandHint::Build(canvas,
                    HandHint::WorldTaps<WaterBottle>(
                        HandHint::ShownVariant(*mgr), {kLiftHint, kPourHint}, [](const WaterBottle& b) {
                            const engine::Vector3 at = b.m_WaterBottle->transform()->position();
                            return engine::Vector2{at.x, at.y};
                        }));
}

}  // namespace

void RegisterWaterSortScene() {
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::WaterSortPuzzle)), BuildScene);
}

}  // namespace Halvane::Game
