#include "engine/assets/texture_2d.h"

#include <algorithm>
#include <vector>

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
    if (!target) return;
    int x0 = std::max(0, static_cast<int>(source.x)), y0 = std::max(0, static_cast<int>(source.y));
    int x1 = std::min(target->width(), static_cast<int>(source.x + source.width));
    int y1 = std::min(target->height(), static_cast<int>(source.y + source.height));
    std::vector<uint8_t>& pixels = mutablePixels();
    for (int y = y0; y < y1; ++y) {
        int row = destY + (y - y0);
        if (row < 0 || row >= height()) continue;
        for (int x = x0; x < x1; ++x) {
            int column = destX + (x - x0);
            if (column < 0 || column >= width()) continue;
            // Pixels are stored from the top row down; reads count rows from the bottom.
            size_t at = (static_cast<size_t>(height() - 1 - row) * static_cast<size_t>(width()) + column) * 4;
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(at), 4, uint8_t{0});
        }
    }
}

}  // namespace engine
