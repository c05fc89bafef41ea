// RenderTexture: a render target's description (size, depth bits, format, filtering, wrapping), a
// texture that a camera can draw into and a raw image can show. Temporary targets come from a pool:
// GetTemporary hands out a free one of the same description or makes one, ReleaseTemporary gives it
// back. The screen picture paints what a camera aiming at one sees into it (rows from the top),
// so that a raw image showing it shows that; until then it carries no pixels.
#pragma once
#include <memory>

#include "engine/assets/texture.h"
#include "engine/render/rgba_image.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7, RGB565 = 4, ARGB4444 = 5 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class RenderTexture : public Texture {
  public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format)
        : Texture("RenderTexture", width, height), depth_(depth), format_(format) {}

    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    FilterMode filterMode = FilterMode::Bilinear;
    // Keeps a picture of its own size as its pixels (another size is ignored).
    void StorePicture(const RgbaImage& picture);
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth,
                                                       RenderTextureFormat format);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Targets handed out and not given back.
    static int temporaryInUse();
    // The target reads of rendered pixels come from (none: the screen).
    static std::shared_ptr<RenderTexture> active();
    static void active(std::shared_ptr<RenderTexture> texture);

  private:
    int depth_;
    RenderTextureFormat format_;
};

}  // namespace engine
