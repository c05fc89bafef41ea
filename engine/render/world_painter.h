// WorldPainter: paints what the scene's cameras see of the world into the screen picture, under the
// canvases: what MeshPainter paints of the meshes, then every visible sprite renderer on a layer
// the camera shows, through each enabled camera that draws to the screen (the user-interface
// cameras excepted: they show the canvases), cameras in the order of their depth, and within one
// camera by sorting order, then farthest first. A sprite is painted flat, as it appears at its own
// position, through its material's pixel program if its shader has one; then what
// WorldShapePainter paints (untextured sprites, lines, 2D shapes). A camera with a target texture
// paints into its target instead, before the screen.
#pragma once
#include "engine/render/rgba_image.h"

namespace engine {

class Camera;

class WorldPainter {
  public:
    // `scale`: picture pixels a screen pixel.
    static void Paint(RgbaImage& picture, float scale);
    // What one camera sees of the world, into a picture of what it draws into (its target or the
    // screen) at one picture pixel a pixel; a user-interface camera sees none.
    static void PaintView(RgbaImage& picture, const Camera& camera);
};

}  // namespace engine
