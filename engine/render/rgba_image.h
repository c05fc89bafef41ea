// RgbaImage: a picture in memory, 4 bytes a pixel (red, green, blue, alpha), rows from the top. The
// screen picture is drawn into one; what is drawn is blended over what is there.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class RgbaImage {
  public:
    RgbaImage() = default;
    RgbaImage(int width, int height, Color32 fill = {0, 0, 0, 255});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 c);
    // Lays `c` (straight alpha, 0..1) over the pixel, weighed by `coverage` (0..1).
    void Blend(int x, int y, Color c, float coverage = 1.0f);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
