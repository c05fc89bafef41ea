// CanvasRenderer: draws what the canvases show into a picture of the screen, over what the cameras
// see of the world (WorldPainter): every root canvas in
// hierarchy order, each graphic in the order pointer raycasts stack them (sorting layer, then
// sorting order, then its place in the walk of the canvas trees), so that what is drawn on top is
// what a tap reaches first. Images and texts are painted with their colour, their material's main
// colour and their canvas groups' alpha, clipped to the rectangles of the masks above them; a
// graphic with mesh modifiers shows its mesh as they changed it.
#pragma once
#include <vector>

#include "engine/render/rgba_image.h"

namespace engine {

class Camera;
class Canvas;

class CanvasRenderer {
  public:
    // The screen at `scale` picture pixels a screen pixel: the world over black, the canvases over it.
    static RgbaImage Render(float scale = 1.0f);
    // What one camera sees, over transparent black, at one picture pixel a pixel of what it draws
    // into (its target texture, else the screen): the world through it (a user-interface camera
    // sees none) and the canvases it shows.
    static RgbaImage RenderView(const Camera& camera);
    // The root canvases that show, in the order the picture walks them (hierarchy order).
    static std::vector<Canvas*> RootsInDrawOrder();
};

}  // namespace engine
