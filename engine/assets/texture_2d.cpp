#include "engine/assets/texture_2d.h"

#include <algorithm>
#include <vector>

#include "engine/render/canvas_renderer.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

int MipCount(int width, int height) {
    int count = 1;
    for (int side = std::max(width, height); side > 1; side /= 2)
        ++count;
    return count;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture("", width, height,
              std::vector<uint8_t>(static_cast<size_t>(std::max(width, 0) * std::max(height, 0) * 4), 255)),
      format_(format),
      mipChain_(mipChain),
      mipCount_(MipCount(width, height)) {}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    std::shared_ptr<RenderTexture> target = RenderTexture::active();
    // Without a target the screen is read; its picture is drawn only when it is needed.
    RgbaImage screen;
    if (!target) screen = CanvasRenderer::Render(1.0f);
    int sourceWidth = target ? target->width() : screen.width();
    int sourceHeight = target ? target->height() : screen.height();
    // The source's corner lands on (destX, destY) wherever it lies, so that a rectangle partly
    // outside the source keeps every pixel it does read in its place.
    int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    int x0 = std::max(0, sx), y0 = std::max(0, sy);
    int x1 = std::min(sourceWidth, static_cast<int>(source.x + source.width));
    int y1 = std::min(sourceHeight, static_cast<int>(source.y + source.height));
    for (int y = y0; y < y1; ++y) {
        int row = destY + (y - sy);
        if (row < 0 || row >= height()) continue;
        for (int x = x0; x < x1; ++x) {
            int column = destX + (x - sx);
            if (column < 0 || column >= width()) continue;
            // Reads count rows from the bottom, pictures and pixels are stored from the top down.
            Color32 c = target ? target->GetPixel32(x, sourceHeight - 1 - y) : screen.At(x, sourceHeight - 1 - y);
            SetPixel32(column, height() - 1 - row, c);
        }
    }
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    if (format_ == TextureFormat::RGB24) color.a = 255;
    std::vector<uint8_t>& pixels = mutablePixels();
    size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)) * 4;
    pixels[at] = color.r;
    pixels[at + 1] = color.g;
    pixels[at + 2] = color.b;
    pixels[at + 3] = color.a;
}

}  // namespace engine
