// The sushi scene: a board, a camera looking at it from the front, the knife with its cutting edge,
// and two rows of sushi (the schedule picks one). Every piece is a block with a collider the knife's probe
// meets and a mesh splitter that parts it.
#include <memory>
#include <vector>

#include "engine/anim/mesh_splitter.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/cutting/cutting_scenes.h"
#include "game/levels/smallgames/cutting/cutting_sushi_manager.h"
#include "game/levels/smallgames/cutting/knife_controller.h"

namespace Halvane::Game {
namespace {

struct Piece {
    float x;
    float width;
    engine::Color topping;
};

constexpr engine::Color kSalmon{0.98f, 0.55f, 0.38f}, kTuna{0.80f, 0.18f, 0.25f}, kEgg{0.99f, 0.85f, 0.30f},
    kCucumber{0.35f, 0.70f, 0.30f}, kBoard{0.72f, 0.52f, 0.32f};

// Two rows: long pieces far apart, then short ones closer together.
const std::vector<Piece> kRows[] = {
    {{5, 1.6f, kSalmon}, {10, 1.6f, kTuna}, {15, 1.6f, kEgg}, {20, 1.6f, kSalmon}, {25, 1.6f, kCucumber}},
    {{4, 1.0f, kEgg},
     {7, 1.0f, kCucumber},
     {10, 1.2f, kTuna},
     {13, 1.0f, kSalmon},
     {17, 1.4f, kEgg},
     {21, 1.0f, kTuna},
     {25, 1.2f, kCucumber}},
};

constexpr float kPieceHeight = 0.8f, kPieceDepth = 1.2f;

// A unit box centred on the origin: eight corners, twelve triangles.
std::shared_ptr<engine::Mesh> BoxMesh() {
    auto mesh = std::make_shared<engine::Mesh>("SushiBox");
    for (int i = 0; i < 8; ++i) {
        mesh->vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
        mesh->uv.push_back({(i & 1) ? 1.0f : 0.0f, (i & 2) ? 1.0f : 0.0f});
    }
    mesh->triangles = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                       2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return mesh;
}

engine::GameObject* Block(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                          engine::Vector3 size, engine::Color color, bool splittable) {
    static const std::shared_ptr<engine::Mesh> box = BoxMesh();
    engine::GameObject* block = engine::GameObject::Create(name);
    if (parent) block->transform()->SetParent(parent->transform(), false);
    block->transform()->position(position);
    block->transform()->localScale(size);
    block->AddComponent<engine::MeshFilter>()->mesh = box;
    auto material = std::make_shared<engine::Material>(name);
    material->color(color);
    block->AddComponent<engine::MeshRenderer>()->material = material;
    if (splittable) {
        block->AddComponent<engine::BoxCollider>();
        block->AddComponent<engine::MeshSplitter>();
    }
    return block;
}

engine::GameObject* BuildRow(const std::vector<Piece>& row, int number) {
    engine::GameObject* parent = engine::GameObject::Create("Sushi" + std::to_string(number));
    int index = 0;
    for (const Piece& piece : row) {
        Block("Piece" + std::to_string(index++), parent, {piece.x, kPieceHeight / 2, 0},
              {piece.width, kPieceHeight, kPieceDepth}, piece.topping, true);
    }
    return parent;
}

void BuildScene(engine::Scene&) {
    Block("Board", nullptr, {15, -0.1f, 0}, {36, 0.2f, 3}, kBoard, false);

    engine::GameObject* camera = engine::GameObject::Create("SushiCamera");
    camera->transform()->position({0, 2, -10});
    camera->AddComponent<engine::Camera>();

    engine::GameObject* knife = engine::GameObject::Create("Knife");
    auto* stroke = knife->AddComponent<KnifeController>();
    knife->transform()->position({0, stroke->maxY, 0});
    // Fast enough that a stroke fits between two pieces.
    stroke->MoveSpeed = 8;
    Block("Blade", knife, {0, stroke->maxY - 0.8f, 0}, {0.05f, 1.6f, 1.4f}, {0.8f, 0.8f, 0.85f}, false);
    engine::GameObject* plane = engine::GameObject::Create("Plane");
    plane->transform()->SetParent(knife->transform(), false);
    engine::GameObject* probe = engine::GameObject::Create("PlaneRay");
    probe->transform()->SetParent(knife->transform(), false);
    // Below the board at the lowest point of the stroke, so the probe rises through the piece.
    probe->transform()->localPosition({0, -2.5f, 0});
    auto* split = knife->AddComponent<SplitController>();
    split->plane = plane->transform();
    split->planeRayGo = probe->transform();
    stroke->splitController = split;

    auto* mgr = engine::GameObject::Create("CuttingSushiManager")->AddComponent<CuttingSushiManager>();
    mgr->moveSpeed = 4;
    mgr->camera = camera;
    mgr->knife = knife;
    int number = 0;
    for (const std::vector<Piece>& row : kRows)
        mgr->goList.emplace_back(BuildRow(row, number++));
    mgr->sushiParent = mgr->goList.front();
}

}  // namespace

void RegisterCuttingSushiScene() {
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::CuttingSushi)), BuildScene);
}

}  // namespace Halvane::Game
