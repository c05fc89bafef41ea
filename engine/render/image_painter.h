// ImagePainter: paints images into the screen picture: a sprite (or plain white without one) in its
// simple, sliced, tiled or filled form, or a raw image's texture, tinted by the graphic's colour and
// its material's main colour.
#pragma once
#include "engine/render/quad_painter.h"

namespace engine {

class Image;
class RawImage;

class ImagePainter {
  public:
    static void Paint(const Image& image, const PaintContext& context);
    static void Paint(const RawImage& image, const PaintContext& context);
};

}  // namespace engine
