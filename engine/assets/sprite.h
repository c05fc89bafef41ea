// Sprite: a rectangle of a texture with a pivot, shared by every image that shows it.
#pragma once
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/texture.h"
#include "engine/core/math.h"

namespace engine {

class Sprite : public Asset {
  public:
    // A sprite covering `rect` (pixels) of `texture`; the pivot is relative to the rect (0.5: centre).
    // The border (pixels from the left, bottom, right and top edges) is what a sliced image keeps
    // unstretched.
    Sprite(std::string assetName, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, Vector4 border = {})
        : Asset(std::move(assetName)),
          texture_(std::move(texture)),
          rect_(rect),
          pivot_(pivot),
          pixelsPerUnit_(pixelsPerUnit),
          border_(border) {}
    // A sprite of its own texture of that size (tests, generated content).
    static std::shared_ptr<Sprite> Create(const std::string& name, float width, float height) {
        auto texture = std::make_shared<Texture>(name, static_cast<int>(width), static_cast<int>(height));
        return std::make_shared<Sprite>(name, std::move(texture), Rect(0, 0, width, height));
    }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Left, bottom, right, top.
    Vector4 border() const { return border_; }

  private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

}  // namespace engine
