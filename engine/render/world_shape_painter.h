// WorldShapePainter: paints, through one camera, what the world shows besides its textured
// sprites: sprite renderers without a sprite as boxes of their colour (through their material's
// pixel program when it has one), line renderers as bands of
// their width, then the outlines of the 2D physics shapes, so that a person sees where the pieces
// of a world-space game are and what they can touch. WorldPainter calls it for each camera.
#pragma once
#include <vector>

#include "engine/render/rgba_image.h"

namespace engine {

class Camera;
class SpriteRenderer;

class WorldShapePainter {
  public:
    // `scale`: picture pixels a screen pixel; `screenHeight`: the height in pixels of what the
    // camera draws into; `sprites`: the scene's sprite renderers (those without a sprite are painted).
    static void Paint(RgbaImage& picture, float scale, float screenHeight, const Camera& camera,
                      const std::vector<SpriteRenderer*>& sprites);
};

}  // namespace engine
