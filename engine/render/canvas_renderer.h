// CanvasRenderer: draws what the canvases show into a picture of the screen: every root canvas in
// hierarchy order, each graphic in the order pointer raycasts stack them (sorting layer, then
// sorting order, then its place in the walk of the canvas trees), so that what is drawn on top is
// what a tap reaches first. Images and texts are painted with their colour, their material's main
// colour and their canvas groups' alpha, clipped to the rectangles of the masks above them; a
// graphic with mesh modifiers shows its mesh as they changed it. The world-space scene is drawn first,
// under every canvas (WorldRenderer).
#pragma once
#include <vector>

#include "engine/render/rgba_image.h"

namespace engine {

class Canvas;

class CanvasRenderer {
  public:
    // The screen at `scale` picture pixels a screen pixel, over black.
    static RgbaImage Render(float scale = 1.0f);
    // The root canvases that show, in the order the picture walks them (hierarchy order).
    static std::vector<Canvas*> RootsInDrawOrder();
};

}  // namespace engine
