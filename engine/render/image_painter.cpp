/*
 * Paints sprites and raw textures by working backwards: for a point of the drawn rectangle it
 * finds the texture position to show there, samples it and multiplies by the tint. The sprite
 * version first settles the effective type and rectangle, then lets slicing, tiling or filling
 * choose the position or leave the point clear. The raw version maps through the image's uv
 * rectangle and can pass the result on to the material's pixel program. Positions are worked out
 * with y upwards and flipped when the sampler is called, since it counts rows from the top.
 */
#include "engine/render/image_painter.h"

#include <cmath>

#include "engine/core/matrix4x4.h"
#include "engine/render/shader.h"
#include "engine/render/texture_sampler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Sprites are made for a canvas of this many pixels a unit.
constexpr float kReferencePixelsPerUnit = 100.0f;

// One axis of a sliced image: a point of the drawn span [lo, hi) to a sprite pixel of
// [spriteLo, spriteLo + spriteSize). The borders keep their size unless they do not fit together.
float SliceAxis(float u, float lo, float hi, float borderLo, float borderHi, float unitsPerPixel,
                float spriteLo, float spriteSize) {
    // Take a sprite 30 pixels wide with borders of 10, drawn 100 wide at one unit a pixel. Point 5
    // reads pixel 5, point 95 reads pixel 25, and point 50 is halfway along the stretched middle
    // and reads pixel 15.
    float size = hi - lo;
    float shownLo = borderLo * unitsPerPixel, shownHi = borderHi * unitsPerPixel;
    if (shownLo + shownHi > size && shownLo + shownHi > 0) {
        // Borders that do not fit shrink by one factor and keep their proportion: two of 10 in a
        // span of 10 are shown 5 wide each, with no middle left.
        float f = size / (shownLo + shownHi);
        shownLo *= f;
        shownHi *= f;
    }
    // A border of zero width is not entered by a point inside the span, so neither division has a
    // zero divisor.
    if (u < lo + shownLo) return spriteLo + (u - lo) / shownLo * borderLo;
    if (u > hi - shownHi) return spriteLo + spriteSize - (hi - u) / shownHi * borderHi;
    float middle = size - shownLo - shownHi;
    float t = middle > 0 ? (u - lo - shownLo) / middle : 0.5f;
    return spriteLo + borderLo + t * (spriteSize - borderLo - borderHi);
}

// Whether a point (0..1 across the drawn rectangle) is within the filled part.
bool IsFilled(const Image& image, float nx, float ny) {
    float amount = image.fillAmount();
    if (amount >= 1) return true;
    if (amount <= 0) return false;
    int origin = image.fillOrigin;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            // Origin 1 fills from the far side: at amount 0.25 the points from 0.75 onwards are
            // shown.
            return origin == 1 ? nx >= 1 - amount : nx <= amount;
        case Image::FillMethod::Vertical:
            return origin == 1 ? ny >= 1 - amount : ny <= amount;
        default:
            break;
    }
    // The centre of the sweep and the direction (degrees) a clockwise fill starts from, per origin.
    struct Sweep {
        float cx, cy, start;
    };
    static constexpr Sweep k90[] = {{0, 0, 90}, {0, 1, 0}, {1, 1, 270}, {1, 0, 180}};
    static constexpr Sweep k180[] = {{0.5f, 0, 180}, {0, 0.5f, 90}, {0.5f, 1, 0}, {1, 0.5f, 270}};
    static constexpr Sweep k360[] = {{0.5f, 0.5f, 270}, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 90}, {0.5f, 0.5f, 180}};
    const Sweep* table = image.fillMethod == Image::FillMethod::Radial90    ? k90
                         : image.fillMethod == Image::FillMethod::Radial180 ? k180
                                                                            : k360;
    float total = image.fillMethod == Image::FillMethod::Radial90    ? 90.0f
                  : image.fillMethod == Image::FillMethod::Radial180 ? 180.0f
                                                                     : 360.0f;
    const Sweep& s = table[std::clamp(origin, 0, 3)];
    // Angles run counterclockwise from the positive x axis, and the value wanted is how far the
    // sweep has turned on reaching the point. In a full clockwise circle with origin 0 the start
    // is 270, the bottom. A point straight left is at 180, so 90 degrees in, and is just filled at
    // amount 0.25. A counterclockwise fill begins at the other end of the sweep, start minus
    // total.
    float angle = std::atan2(ny - s.cy, nx - s.cx) * 180.0f / kPi;
    float from = image.fillClockwise ? s.start - angle : angle - (s.start - total);
    // fmod keeps the sign of its input, so a turn is added and the remainder taken again: -90
    // becomes 270.
    from = std::fmod(std::fmod(from, 360.0f) + 360.0f, 360.0f);
    return from <= amount * total;
}

// The part of `rect` a sprite of `size` fills keeping its proportions, placed by the pivot.
Rect FitAspect(Rect rect, Vector2 size, Vector2 pivot) {
    // A square sprite in a 200 by 100 rectangle gets a width of 100, and a pivot of 0.5 moves it
    // 50 to the right. Empty sizes return the rectangle unchanged, which also avoids dividing by
    // zero.
    if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float aspect = size.x / size.y;
    Rect out = rect;
    if (rect.width / rect.height > aspect) {
        out.width = rect.height * aspect;
        out.x = rect.x + (rect.width - out.width) * pivot.x;
    } else {
        out.height = rect.width / aspect;
        out.y = rect.y + (rect.height - out.height) * pivot.y;
    }
    return out;
}

}  // namespace

void ImagePainter::Paint(const Image& image, const PaintContext& context) {
    RectTransform* rt = image.rectTransform();
    if (!rt) return;
    const Sprite* sprite = image.sprite.get();
    Color tint = context.Tint(image.color, image.material.get());
    if (tint.a <= 0) return;
    Rect draw = rt->rect();
    Image::Type type = image.type;
    Vector4 border = sprite ? sprite->border() : Vector4{};
    // Without borders slicing would just stretch the sprite. Making it Simple here, before the
    // next test, lets preserveAspect apply to it too.
    if (type == Image::Type::Sliced && border == Vector4{}) type = Image::Type::Simple;
    if (sprite && image.preserveAspect && (type == Image::Type::Simple || type == Image::Type::Filled))
        draw = FitAspect(draw, {sprite->rect().width, sprite->rect().height}, rt->pivot());
    if (!sprite) {
        // Without a sprite there is nothing to slice or tile, so the fill is the one form that
        // still matters.
        QuadPainter::Paint(context.image, context.toPicture, draw, context.clip, [&](Vector2 p) {
            if (type == Image::Type::Filled &&
                !IsFilled(image, (p.x - draw.x) / draw.width, (p.y - draw.y) / draw.height))
                return Color::clear();
            return tint;
        });
        return;
    }
    const Texture* texture = sprite->texture().get();
    float texHeight = texture ? static_cast<float>(texture->height()) : 0;
    Rect sr = sprite->rect();
    // Sprite rectangles count rows from the bottom of their texture.
    TextureSampler sampler(texture, Rect(sr.x, texHeight - sr.yMax(), sr.width, sr.height));
    // At 100 pixels a unit a sprite pixel covers one canvas unit, at 50 it covers two. The lower
    // bound guards against a division by zero.
    float unitsPerPixel = kReferencePixelsPerUnit / std::max(1e-3f, sprite->pixelsPerUnit());
    QuadPainter::Paint(context.image, context.toPicture, draw, context.clip, [&](Vector2 p) {
        float nx = (p.x - draw.x) / draw.width, ny = (p.y - draw.y) / draw.height;
        float sx = sr.x + nx * sr.width, sy = sr.y + ny * sr.height;
        switch (type) {
            case Image::Type::Sliced:
                // Border x and z are the left and right widths, y and w the bottom and top ones.
                sx = SliceAxis(p.x, draw.xMin(), draw.xMax(), border.x, border.z, unitsPerPixel, sr.x,
                               sr.width);
                sy = SliceAxis(p.y, draw.yMin(), draw.yMax(), border.y, border.w, unitsPerPixel, sr.y,
                               sr.height);
                break;
            case Image::Type::Tiled: {
                // Tiles at the sprite's own size, from the lower left corner.
                float tileW = sr.width * unitsPerPixel, tileH = sr.height * unitsPerPixel;
                if (tileW > 0 && tileH > 0) {
                    // The remainder is the position within one tile: with tiles 32 wide, a point
                    // 40 from the left edge shows what is 8 into the sprite. Tiles at the right
                    // and top edges are cut off where the rectangle ends.
                    sx = sr.x + std::fmod(p.x - draw.x, tileW) / unitsPerPixel;
                    sy = sr.y + std::fmod(p.y - draw.y, tileH) / unitsPerPixel;
                }
                break;
            }
            case Image::Type::Filled:
                if (!IsFilled(image, nx, ny)) return Color::clear();
                break;
            case Image::Type::Simple:
                break;
        }
        return sampler.At(sx, texHeight - sy) * tint;
    });
}

void ImagePainter::Paint(const RawImage& image, const PaintContext& context) {
    RectTransform* rt = image.rectTransform();
    if (!rt) return;
    Color tint = context.Tint(image.color, image.material.get());
    if (tint.a <= 0) return;
    // Holds a reference of its own for the whole call, as the sampler is given a bare pointer.
    std::shared_ptr<Texture> texture = image.texture;
    if (!texture && image.material) texture = image.material->mainTexture();
    float w = texture ? static_cast<float>(texture->width()) : 0;
    float h = texture ? static_cast<float>(texture->height()) : 0;
    TextureSampler sampler(texture.get(), Rect(0, 0, w, h));
    Rect draw = rt->rect();
    Rect uv = image.uvRect;
    const Material* material = image.material.get();
    const Shader::PixelProgram* program = material ? material->pixelProgram() : nullptr;
    const Matrix4x4 toWorld = rt->localToWorldMatrix();
    QuadPainter::Paint(context.image, context.toPicture, draw, context.clip, [&](Vector2 p) {
        float u = uv.x + (p.x - draw.x) / draw.width * uv.width;
        float v = uv.y + (p.y - draw.y) / draw.height * uv.height;
        // Outside 0..1 the texture repeats.
        if (u < 0 || u > 1) u -= std::floor(u);
        if (v < 0 || v > 1) v -= std::floor(v);
        Color painted = sampler.At(u * w, h - v * h) * tint;
        if (!program) return painted;
        // The program receives the colour already sampled and tinted, with the pixel's place in
        // the viewport and in the world, and what it returns is painted.
        const PixelPlace at{PictureToViewport(context.image, context.toPicture.Map(p)),
                            toWorld.MultiplyPoint3x4({p.x, p.y, 0})};
        return (*program)(*material, at, painted);
    });
}

}  // namespace engine
