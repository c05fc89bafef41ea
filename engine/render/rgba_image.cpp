/*
 * Stores pixels as one flat byte array, row after row, which Set overwrites and Blend mixes into.
 * Pixel access checks its coordinates first: reading outside the picture gives transparent black
 * and writing there does nothing. Painters may therefore run over the edge.
 */
#include "engine/render/rgba_image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint8_t ToByte(float v) {
    // Clamped before scaling, so the cast can't wrap; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

RgbaImage::RgbaImage(int width, int height, Color32 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    // Negative sizes are 0 by now, and widening before the product keeps a large picture from
    // overflowing int.
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

Color32 RgbaImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

void RgbaImage::Set(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[at] = c.r;
    pixels_[at + 1] = c.g;
    pixels_[at + 2] = c.b;
    pixels_[at + 3] = c.a;
}

void RgbaImage::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    auto mix = [a](uint8_t under, float over) {
        return ToByte(over * a + static_cast<float>(under) / 255.0f * (1 - a));
    };
    float underAlpha = static_cast<float>(pixels_[at + 3]) / 255.0f;
    pixels_[at] = mix(pixels_[at], c.r);
    pixels_[at + 1] = mix(pixels_[at + 1], c.g);
    pixels_[at + 2] = mix(pixels_[at + 2], c.b);
    // An opaque pixel stays opaque: a = 0.5 gives 0.5 + 1 * 0.5 = 1, stored as 255.
    pixels_[at + 3] = ToByte(a + underAlpha * (1 - a));
}

}  // namespace engine
