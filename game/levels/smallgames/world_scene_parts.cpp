/*
 * Supplies the camera, sprites, walls and coordinate conversions shared by small games played in
 * world space. Both cameras come from DesignScreenCamera and differ only in position and turn, so
 * one scale, kPixelsPerUnit, holds for each. ScreenPoint relies on that same scale and on the
 * camera being centred over the origin.
 */
#include "game/levels/smallgames/world_scene_parts.h"

#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/physics/collider_2d.h"

namespace Halvane::Game {

// Has to run before a game looks one of these layers up by name.
void WorldParts::NameGameLayers() {
    engine::LayerMask::SetLayerName(kStickLayer, "Stick");
    engine::LayerMask::SetLayerName(kTargetLayer, "Target");
    engine::LayerMask::SetLayerName(kLineLayer, "Line");
}

namespace {

engine::Camera* DesignScreenCamera(engine::Vector3 position, engine::Quaternion rotation) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->tag = engine::Camera::kMainCameraTag;
    go->transform()->position(position);
    go->transform()->rotation(rotation);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Half the visible height in world units: a screen 1000 pixels high gives 1000 / 100 / 2 = 5.
    // The height is read once, when the camera is made.
    camera->orthographicSize = static_cast<float>(engine::Screen::height()) / WorldParts::kPixelsPerUnit / 2;
    return camera;
}

}  // namespace

engine::Camera* WorldParts::MainCamera() {
    return DesignScreenCamera({0, 0, -10}, engine::Quaternion::identity());
}

engine::Camera* WorldParts::MainCameraAbove(float height) {
    // The quarter turn about x points the view down and makes world +z the top of the screen.
    return DesignScreenCamera({0, height, 0}, engine::Quaternion::Euler(90, 0, 0));
}

engine::GameObject* WorldParts::Object(const std::string& name, engine::GameObject* parent,
                                       engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->localPosition({at.x, at.y, 0});
    return go;
}

engine::SpriteRenderer* WorldParts::Sprite(engine::GameObject* go, engine::Vector2 size,
                                           engine::Color color) {
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->color = color;
    // The size goes into the bounds and not the transform's scale, so children of the object
    // aren't stretched.
    sprite->localBounds = engine::Bounds({0, 0, 0}, {size.x, size.y, 0});
    return sprite;
}

engine::GameObject* WorldParts::Wall(engine::GameObject* parent, const std::string& name,
                                     std::vector<engine::Vector2> points) {
    engine::GameObject* go = Object(name, parent, {0, 0});
    go->AddComponent<engine::EdgeCollider2D>()->points(std::move(points));
    return go;
}

// On a 1000 by 2000 screen, world (1, -2) gives (100 + 500, -200 + 1000) = (600, 800). Under the
// camera from above, pass world x and z.
engine::Vector2 WorldParts::ScreenPoint(engine::Vector2 world) {
    return {world.x * kPixelsPerUnit + static_cast<float>(engine::Screen::width()) / 2,
            world.y * kPixelsPerUnit + static_cast<float>(engine::Screen::height()) / 2};
}

engine::Vector3 WorldParts::TouchWorldPoint() {
    engine::Camera* camera = engine::Camera::main();
    // No depth is chosen before the conversion, so rely on the two axes across the view and not on
    // the one along it. The zero result without a camera looks the same as a point at the origin.
    return camera ? camera->ScreenToWorldPoint(engine::Input::mousePosition()) : engine::Vector3{};
}

}  // namespace Halvane::Game
