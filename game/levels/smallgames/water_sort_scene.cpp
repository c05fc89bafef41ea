// The water-sort scene: a camera over the world and two levels as its variants. The first has two
// bottles of two colours and an empty one; the second two bottles of two colours in alternating
// layers and two empty ones.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/shader.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/water_sort_mgr.h"
#include "game/levels/smallgames/world_scene_parts.h"

namespace Halvane::Game {
namespace {

constexpr engine::Vector2 kBottleSize{0.9f, 2.4f};
const std::vector<engine::Color> kPalette = {
    {0.93f, 0.30f, 0.30f}, {0.25f, 0.55f, 0.95f}, {0.35f, 0.80f, 0.40f}};
const std::vector<RotateAngle> kAngles = {{80, 90}, {70, 80}, {60, 70}, {45, 60}};

std::shared_ptr<engine::Shader> WaterShader() {
    static std::shared_ptr<engine::Shader> shader = std::make_shared<engine::Shader>("Wendrix/BottleWater");
    return shader;
}

void BuildSparkle(engine::GameObject* root) {
    WorldParts::Sprite(root, {0.3f, 0.3f}, {1, 1, 0.6f});
}

void Bottle(engine::GameObject* mgr, const std::string& name, float x, std::vector<int> colours) {
    engine::GameObject* go = WorldParts::Object(name, mgr, {x, -1.0f});
    go->AddComponent<engine::BoxCollider2D>()->size(kBottleSize);
    auto* bottle = go->AddComponent<WaterBottle>();
    bottle->m_WaterBottle =
        WorldParts::Sprite(WorldParts::Object("Glass", go, {0, 0}), kBottleSize, {0.85f, 0.95f, 1.0f, 0.35f});
    bottle->m_WaterChildSpriteRender =
        WorldParts::Sprite(WorldParts::Object("Water", go, {0, 0}), {0.8f, 2.3f}, {1, 1, 1, 0.8f});
    engine::GameObject* cap = WorldParts::Object("Cap", go, {0, kBottleSize.y / 2 + 0.1f});
    WorldParts::Sprite(cap, {0.7f, 0.2f}, {0.55f, 0.35f, 0.2f});
    bottle->m_BottleCap = cap;
    engine::GameObject* stream = WorldParts::Object("Stream", go, {0, 0});
    WorldParts::Sprite(WorldParts::Object("Flow", stream, {0, 0.5f}), {1, 1}, {1, 1, 1});
    stream->transform()->localScale({0, 0, 0});
    bottle->waterRectangle = stream;
    bottle->shader = WaterShader();
    bottle->m_WinEffect = BuildSparkle;
    bottle->ColorList = kPalette;
    bottle->RotateAngleList = kAngles;
    bottle->CurrentCount = static_cast<int>(colours.size());
    colours.resize(4, 0);
    bottle->m_BottleWaterColor = colours;
    bottle->guideName = name;
}

engine::GameObject* FirstLevel(engine::GameObject* root) {
    engine::GameObject* level = WorldParts::Object("Level1", root, {0, 0});
    level->AddComponent<WaterSortMgr>();
    Bottle(level, "Bottle1", -1.8f, {0, 0, 1, 1});
    Bottle(level, "Bottle2", 0, {1, 1, 0, 0});
    Bottle(level, "Bottle3", 1.8f, {});
    return level;
}

engine::GameObject* SecondLevel(engine::GameObject* root) {
    engine::GameObject* level = WorldParts::Object("Level2", root, {0, 0});
    level->AddComponent<WaterSortMgr>();
    Bottle(level, "Bottle1", -2.4f, {0, 2, 0, 2});
    Bottle(level, "Bottle2", -0.8f, {2, 0, 2, 0});
    Bottle(level, "Bottle3", 0.8f, {});
    Bottle(level, "Bottle4", 2.4f, {});
    return level;
}

void BuildScene(engine::Scene&) {
    WorldParts::MainCamera();
    auto* mgr = engine::GameObject::Create("WaterSort")->AddComponent<WaterBottleSceneMgr>();
    engine::GameObject* root = engine::GameObject::Create("Levels");
    mgr->goList.emplace_back(FirstLevel(root));
    mgr->goList.emplace_back(SecondLevel(root));
}

}  // namespace

void RegisterWaterSortScene() {
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::WaterSortPuzzle)), BuildScene);
}

}  // namespace Halvane::Game
