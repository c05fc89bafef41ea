// The charging-cable scene: a desk seen from above by the main camera, the plug and the phone's
// socket drawn on the game's canvas with their 3D shapes ("Start", "End") under them, the things on
// the desk the cable must not touch (tagged "Obstacle") as the schedule's two layouts, and the hint
// hand. The first layout runs straight up from the plug to the phone between two obstacles; the
// second puts the phone at the top right behind a shelf with a gap on the right.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/photo_charging.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/levels/smallgames/world_scene_parts.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {
namespace {

// Canvas units (the 750 x 1334 reference screen, centred) a world unit on the desk.
constexpr float kUnitsPerWorld = WorldParts::kPixelsPerUnit;
constexpr float kCameraHeight = 10;
constexpr float kShapeHeight = 0.4f;
constexpr engine::Vector2 kPlugSize{120, 120};
constexpr engine::Vector2 kPhoneSize{180, 300};
constexpr engine::Color kDesk{0.80f, 0.66f, 0.48f}, kPlug{0.93f, 0.93f, 0.95f}, kPhone{0.16f, 0.17f, 0.22f},
    kPhoneScreen{0.35f, 0.70f, 0.95f}, kCable{0.97f, 0.97f, 0.97f};
const engine::Color kObstacleColours[] = {
    {0.72f, 0.26f, 0.22f}, {0.30f, 0.55f, 0.35f}, {0.35f, 0.38f, 0.60f}};

struct Obstacle {
    engine::Vector2 at;
    engine::Vector2 size;
};

struct Layout {
    engine::Vector2 plug;
    engine::Vector2 phone;
    std::vector<Obstacle> obstacles;
};

const Layout kLayouts[] = {
    {{0, -400}, {0, 330}, {{{-220, 0}, {180, 320}}, {{220, 80}, {160, 240}}}},
    {{-220, -460},
     {200, 330},
     {{{-140, 80}, {470, 70}}, {{-200, 330}, {220, 120}}, {{240, -230}, {150, 150}}}},
};

// Lies flat on the desk: local x is world x, local y world z, local z straight down.
engine::GameObject* Flat(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
                         float height) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->rotation(engine::Quaternion::Euler(90, 0, 0));
    go->transform()->position({at.x / kUnitsPerWorld, height, at.y / kUnitsPerWorld});
    return go;
}

// A shape of `size` canvas units across, kShapeHeight tall, whose top the rays from above meet.
void Shape(engine::GameObject* go, engine::Vector2 size) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = {size.x / kUnitsPerWorld, size.y / kUnitsPerWorld, kShapeHeight};
}

void Paint(engine::GameObject* go, engine::Vector2 size, engine::Color color, int order) {
    WorldParts::Sprite(go, size / kUnitsPerWorld, color)->sortingOrder = order;
}

engine::GameObject* Variant(int number, const Layout& layout) {
    engine::GameObject* root = engine::GameObject::Create("Level" + std::to_string(number));
    int index = 0;
    for (const Obstacle& o : layout.obstacles) {
        engine::GameObject* go = Flat("Obstacle" + std::to_string(index + 1), root, o.at, kShapeHeight / 2);
        go->tag = "Obstacle";
        Shape(go, o.size);
        Paint(go, o.size, kObstacleColours[index % std::size(kObstacleColours)], 1);
        ++index;
    }
    return root;
}

engine::RectTransform* Marker(const char* name, engine::GameObject* canvas, engine::Vector2 size,
                              engine::Vector2 at, engine::Color color) {
    engine::RectTransform* node = GameUI::Node(name, canvas, size, at);
    GameUI::Plate(node->gameObject(), color)->raycastTarget = false;
    return node;
}

std::shared_ptr<engine::SkeletonData> HandData() {
    auto data = std::make_shared<engine::SkeletonData>("PhotoChargingHand");
    data->slots = {"hand"};
    data->animations = {{"animation", 1.0f}};
    return data;
}

void BuildScene(engine::Scene&) {
    const Layout& layout = kLayouts[SmallGameMgrBase::VariantToShow(std::size(kLayouts))];

    WorldParts::MainCameraAbove(kCameraHeight);
    auto* mgr = engine::GameObject::Create("PhotoCharging")->AddComponent<PhotoCharging>();
    // No backdrop: the desk below shows through the canvas.
    engine::GameObject* canvas = BuildSmallGameCanvas(mgr, std::nullopt);

    engine::GameObject* desk = Flat("Desk", nullptr, {0, 0}, -kShapeHeight / 2);
    // A floor border all round with nothing on it: a cable let go there stays where it lies.
    const engine::Vector2 deskSize{690, 1200};
    Shape(desk, deskSize);
    Paint(desk, deskSize, kDesk, 0);
    int number = 1;
    for (const Layout& each : kLayouts)
        mgr->goList.emplace_back(Variant(number++, each));

    mgr->startGo = Flat("Start", nullptr, layout.plug, 0);
    Shape(mgr->startGo.get(), kPlugSize);
    mgr->endGo = Flat("End", nullptr, layout.phone, 0);
    Shape(mgr->endGo.get(), kPhoneSize);
    mgr->lineParent = engine::GameObject::Create("Lines");
    auto cable = std::make_shared<engine::Material>("ChargingCable");
    cable->color(kCable);
    mgr->lineMat = cable;
    mgr->lineWidth = 0.18f;

    mgr->StartImg = Marker("StartImg", canvas, kPlugSize, layout.plug, kPlug);
    Marker("Pin", mgr->StartImg->gameObject(), {20, 50}, {0, kPlugSize.y / 2 + 10}, kPlug);
    mgr->EndImg = Marker("EndImg", canvas, kPhoneSize, layout.phone, kPhone);
    engine::GameObject* screen =
        Marker("Screen", mgr->EndImg->gameObject(), {150, 240}, {0, 10}, kPhoneScreen)->gameObject();
    GameUI::Label("Bolt", screen, "\u26A1", 72, {150, 150}, {0, 0}, GameUI::kAccent);

    engine::RectTransform* hand =
        GameUI::Node("HandMove", canvas, {120, 120}, layout.plug + engine::Vector2{40, -70});
    auto* skeleton = hand->gameObject()->AddComponent<engine::SkeletonGraphic>();
    skeleton->raycastTarget = false;
    GameUI::Label("Hand", hand->gameObject(), "\u261D", 90, {120, 120}, {0, 0}, GameUI::kBackground);
    hand->gameObject()->SetActive(false);
    mgr->m_HandMoveSkelton = skeleton;
    mgr->m_HandMoveSkeletonData = HandData();
}

}  // namespace

void RegisterPhotoChargingScene() {
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::PhotoCharging)), BuildScene);
}

}  // namespace Halvane::Game
