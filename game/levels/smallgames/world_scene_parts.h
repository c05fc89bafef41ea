// WorldParts: the pieces the world-space small-game scenes are built from: a camera that maps the
// design screen onto the world at 100 pixels a unit with (0, 0) in the middle, plain objects,
// coloured sprites of a size, still walls, and the project's named layers those games look up.
#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace Halvane::Game {

struct WorldParts {
    static constexpr float kPixelsPerUnit = 100;
    // The wooden-block mode names layers 8 and 9.
    static constexpr int kStickLayer = 10;
    static constexpr int kTargetLayer = 11;
    static constexpr int kLineLayer = 12;

    // "Stick", "Target" and "Line".
    static void NameGameLayers();
    // The scene's camera, tagged "MainCamera", orthographic over the whole design screen.
    static engine::Camera* MainCamera();
    // The same camera looking straight down from `height` on the ground (the x-z plane), for the
    // games played on a desk: screen right is world +x, screen up world +z.
    static engine::Camera* MainCameraAbove(float height);
    static engine::GameObject* Object(const std::string& name, engine::GameObject* parent,
                                      engine::Vector2 at);
    // A sprite of `size` world units in `color`.
    static engine::SpriteRenderer* Sprite(engine::GameObject* go, engine::Vector2 size, engine::Color color);
    // A still chain of edges through `points` (world units relative to the parent).
    static engine::GameObject* Wall(engine::GameObject* parent, const std::string& name,
                                    std::vector<engine::Vector2> points);
    // The design-screen pixel over a world point.
    static engine::Vector2 ScreenPoint(engine::Vector2 world);
    // The world point under the touch, as the main camera sees it ((0, 0, 0) without one).
    static engine::Vector3 TouchWorldPoint();
};

}  // namespace Halvane::Game
