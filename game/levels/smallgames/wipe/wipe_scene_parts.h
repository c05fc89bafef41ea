// WipeParts: the pieces both wipe scenes are built from: the world scenes' camera turned to look
// straight down on the horizontal plane (screen x along world x, screen y along world z, so that
// WorldParts::ScreenPoint of (x, z) is the pixel over a point of the plane), flat coloured sprites,
// smudges, the mark and victory-effect templates, and the wiring of a variant's wipe.
#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "game/levels/smallgames/wipe/wipe_phone.h"

namespace Halvane::Game {

struct WipeParts {
    static constexpr float kCameraHeight = 10;
    // Drawing order on the plane: pictures below the marks, smudges above them.
    static constexpr int kPictureOrder = 0;
    static constexpr int kMaskOrder = 20;
    static constexpr int kSmudgeOrder = 30;
    static constexpr int kTopOrder = 40;

    struct Spot {
        engine::Vector2 at;    // on the plane: world x and z
        engine::Vector2 size;  // world units along x and z
        engine::Color color;
    };

    // The scene's camera, tagged "MainCamera", looking down on the whole design screen.
    static engine::Camera* TopCamera();
    // An object lying flat on the plane at `at` and `height`, showing `spot`'s colour over its size.
    static engine::GameObject* Flat(const std::string& name, engine::GameObject* parent, const Spot& spot,
                                    int order, float height = 0);
    // Flat pieces of a picture, in drawing order from `order` up.
    static void Picture(engine::GameObject* parent, const std::vector<Spot>& spots,
                        int order = kPictureOrder);
    // The holders "Masks" and "Obstacles" (one smudge tagged "Obstacle", with its box, at each
    // spot) under the wipe's object, and the wipe's templates; the count of smudges to wipe.
    static void Fill(WipePhone* wipe, const std::vector<Spot>& smudges);

    static void BuildMask(engine::GameObject* root);
    static void BuildVictory(engine::GameObject* root);
};

}  // namespace Halvane::Game
