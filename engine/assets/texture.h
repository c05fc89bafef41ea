// Texture: an image's name, size in pixels and, for an image decoded from a file or a download,
// its pixels (RGBA, 4 bytes each, rows from the top). Nothing draws them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace engine {

class Texture : public Asset {
  public:
    Texture(std::string assetName, int width, int height)
        : Asset(std::move(assetName)), width_(width), height_(height) {}
    Texture(std::string assetName, int width, int height, std::vector<uint8_t> rgba)
        : Asset(std::move(assetName)), width_(width), height_(height), pixels_(std::move(rgba)) {}

    // A PNG or JPEG image; nullptr when the bytes are none of them, are damaged, or hold more than
    // ImageDecoder::kMaxPixels pixels.
    static std::shared_ptr<Texture> Decode(std::string assetName, std::string_view encoded);

    int width() const { return width_; }
    int height() const { return height_; }
    // Empty for a texture that carries only its size.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // The pixel at column x, row y from the top; {0, 0, 0, 0} outside the image or without pixels.
    Color32 GetPixel32(int x, int y) const;

  protected:
    std::vector<uint8_t>& mutablePixels() { return pixels_; }

  private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
