// QuadPainter: fills a rectangle of some source plane (a graphic's own space, a glyph's bitmap)
// mapped onto the picture by an affine map, asking a shader for the colour at each pixel's centre.
// Edges are smoothed by the pixel's distance to them, so that rotated and fractional edges do not
// jag. Pixels outside the clip rectangle are left alone.
#pragma once
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/rgba_image.h"

namespace engine {

// p' = (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Map(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This map after `first`.
    Affine2 After(const Affine2& first) const {
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    std::optional<Affine2> Inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return std::nullopt;
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Affine2{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // How many picture pixels one unit along the source's x (or y) axis spans.
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
};

// The four pixels around a point of a pixel grid (pixel centres at +0.5) with their bilinear
// weights, which add up to 1: calls tap(x, y, weight) for each.
template <class Tap>
void BilinearTaps(float x, float y, Tap&& tap) {
    float fx = x - 0.5f, fy = y - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    tap(x0, y0, (1 - tx) * (1 - ty));
    tap(x0 + 1, y0, tx * (1 - ty));
    tap(x0, y0 + 1, (1 - tx) * ty);
    tap(x0 + 1, y0 + 1, tx * ty);
}

// A point of the picture (rows from the top) as a viewport point (0 to 1 from the lower left).
inline Vector2 PictureToViewport(const RgbaImage& picture, Vector2 at) {
    return {at.x / static_cast<float>(picture.width()), 1 - at.y / static_cast<float>(picture.height())};
}

// Pixels [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Cut(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// Where a graphic is painted: the picture, the map from the graphic's own space to the picture's
// pixels, the clip of the masks above it, and the alpha of its canvas groups. A plain context
// paints the graphic's own picture alone, in white, for a mesh whose vertices carry the colours.
struct PaintContext {
    RgbaImage& image;
    Affine2 toPicture;
    PixelRect clip;
    float alpha = 1;
    bool plain = false;

    // A graphic's colour as drawn: times its material's main colour and the groups' alpha.
    Color Tint(Color base, const Material* material) const {
        if (plain) return Color::white();
        if (material) base = base * material->color();
        base.a *= alpha;
        return base;
    }
};

class QuadPainter {
  public:
    // `shade(Vector2 sourcePoint)` answers the colour (straight alpha) at a point of `area`.
    template <class Shade>
    static void Paint(RgbaImage& image, const Affine2& toPicture, Rect area, PixelRect clip, Shade&& shade) {
        std::optional<Affine2> back = toPicture.Inverse();
        if (!back || area.width <= 0 || area.height <= 0) return;
        Vector2 corners[4] = {
            toPicture.Map({area.xMin(), area.yMin()}), toPicture.Map({area.xMax(), area.yMin()}),
            toPicture.Map({area.xMax(), area.yMax()}), toPicture.Map({area.xMin(), area.yMax()})};
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Vector2& p : corners) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        PixelRect box = clip.Cut({0, 0, image.width(), image.height()})
                            .Cut({static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                                  static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))});
        if (box.empty()) return;
        // Source units per picture pixel across each pair of edges.
        float perPixelU = std::sqrt(back->a * back->a + back->c * back->c);
        float perPixelV = std::sqrt(back->b * back->b + back->d * back->d);
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) {
                Vector2 s = back->Map({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                float inside = std::min({(s.x - area.xMin()) / perPixelU, (area.xMax() - s.x) / perPixelU,
                                         (s.y - area.yMin()) / perPixelV, (area.yMax() - s.y) / perPixelV});
                float coverage = std::clamp(inside + 0.5f, 0.0f, 1.0f);
                if (coverage <= 0) continue;
                Vector2 at{std::clamp(s.x, area.xMin(), area.xMax()),
                           std::clamp(s.y, area.yMin(), area.yMax())};
                image.Blend(x, y, shade(at), coverage);
            }
        }
    }
};

}  // namespace engine
