// TextureSampler: reads a texture's colours for the screen picture, bilinearly between pixel
// centres and within one region, so that a sprite of an atlas never bleeds its neighbours in.
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/assets/texture.h"
#include "engine/core/math.h"
#include "engine/render/quad_painter.h"

namespace engine {

// `region`: texture pixels, rows from the top. Colours are mixed by their alpha, so that
// transparent pixels lend no colour to an edge.
class TextureSampler {
  public:
    TextureSampler(const Texture* texture, Rect region) : texture_(texture), region_(region) {}

    bool hasPixels() const { return texture_ && !texture_->pixels().empty(); }

    // (x, y): texture pixels, rows counted from the top.
    Color At(float x, float y) const {
        if (!hasPixels()) return Color::white();
        int lx = static_cast<int>(region_.xMin()), hx = static_cast<int>(std::ceil(region_.xMax())) - 1;
        int ly = static_cast<int>(region_.yMin()), hy = static_cast<int>(std::ceil(region_.yMax())) - 1;
        float r = 0, g = 0, b = 0, a = 0;
        BilinearTaps(x, y, [&](int px, int py, float w) {
            Color32 c = texture_->GetPixel32(std::clamp(px, lx, hx), std::clamp(py, ly, hy));
            float ca = static_cast<float>(c.a) / 255.0f * w;
            r += static_cast<float>(c.r) / 255.0f * ca;
            g += static_cast<float>(c.g) / 255.0f * ca;
            b += static_cast<float>(c.b) / 255.0f * ca;
            a += ca;
        });
        if (a <= 0) return Color::clear();
        return {r / a, g / a, b / a, a};
    }

  private:
    const Texture* texture_;
    Rect region_;
};

}  // namespace engine
