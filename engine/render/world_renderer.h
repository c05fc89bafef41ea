// WorldRenderer: draws the world-space scene into the screen picture, under the canvases: for each
// enabled camera that is not a user-interface camera (lowest depth first), the sprites it shows as
// boxes of their colour, the line renderers as bands of their width, then the outlines of the 2D
// physics shapes, so that a person sees where the pieces of a world-space game are and what they
// can touch.
#pragma once
#include "engine/render/rgba_image.h"

namespace engine {

class WorldRenderer {
  public:
    // Paints over `picture`, which shows the screen at `scale` picture pixels a screen pixel.
    static void Paint(RgbaImage& picture, float scale);
};

}  // namespace engine
