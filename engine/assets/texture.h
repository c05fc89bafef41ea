// Texture: an image's name and size in pixels. No pixels are kept: nothing draws.
#pragma once
#include <string>

#include "engine/assets/asset.h"

namespace engine {

class Texture : public Asset {
  public:
    Texture(std::string assetName, int width, int height)
        : Asset(std::move(assetName)), width_(width), height_(height) {}
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_;
    int height_;
};

}  // namespace engine
