// GraphicPainter: paints one graphic into the screen picture. A graphic without mesh modifiers is
// painted by its own painter (image, raw image, text); one with modifiers is painted as its mesh:
// its own picture is painted plainly into a buffer over its rectangle, and each triangle of the
// mesh as modified shows that buffer at its texture coordinates, times its vertex colours.
#pragma once
#include "engine/render/quad_painter.h"

namespace engine {

class Graphic;

class GraphicPainter {
  public:
    static void Paint(const Graphic& graphic, const PaintContext& context);

  private:
    static void PaintOwn(const Graphic& graphic, const PaintContext& context);
    static void PaintMesh(const Graphic& graphic, const PaintContext& context);
};

}  // namespace engine
