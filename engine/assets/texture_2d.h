// Texture2D: a texture made by code, whose pixels are set one by one or filled by reading rendered
// pixels (ReadPixels), and then handed to the renderer (Apply). Made opaque white. Reads without an
// active render target take the screen picture; a render target gives what a camera last drew
// into it, transparent black before that. An RGB24 texture keeps every pixel opaque.
#pragma once
#include <string>

#include "engine/assets/texture.h"
#include "engine/core/math.h"

namespace engine {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

class Texture2D : public Texture {
  public:
    Texture2D(int width, int height, TextureFormat format, bool mipChain);

    TextureFormat format() const { return format_; }
    int mipmapCount() const { return mipChain_ ? mipCount_ : 1; }
    // Reads the rectangle `source` of the active render target, or of the screen without one (from
    // its bottom-left corner), into this texture with its bottom-left corner at (destX, destY);
    // parts outside either are left out, and the rest stays where the rectangle puts it.
    void ReadPixels(Rect source, int destX, int destY);
    // The pixel at column x, row y from the top, as GetPixel32 reads it; outside the image nothing.
    void SetPixel32(int x, int y, Color32 color);
    void Apply() { ++applyCount_; }
    int applyCount() const { return applyCount_; }

  private:
    TextureFormat format_;
    bool mipChain_;
    int mipCount_;
    int applyCount_ = 0;
};

}  // namespace engine
