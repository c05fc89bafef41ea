// TrianglePainter: fills a triangle of picture points, asking a shader for the colour at each
// pixel centre inside it from the centre's barycentric weights. Pixels on an edge shared by two
// triangles belong to exactly one of them, so that a mesh of triangles shows no seams and no
// doubled pixels. Pixels outside the clip rectangle are left alone.
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/render/quad_painter.h"

namespace engine {

class TrianglePainter {
  public:
    // `shade(float w0, float w1, float w2)` answers the colour (straight alpha) at the point with
    // those weights of p0, p1 and p2.
    template <class Shade>
    static void Paint(RgbaImage& image, Vector2 p0, Vector2 p1, Vector2 p2, PixelRect clip, Shade&& shade) {
        float area = Edge(p0, p1, p2);
        if (!(std::fabs(area) > 1e-9f)) return;
        PixelRect box = clip.Cut({0, 0, image.width(), image.height()})
                            .Cut({static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x}))),
                                  static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))),
                                  static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))) + 1,
                                  static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))) + 1});
        if (box.empty()) return;
        // Walked with a positive area, each edge is the other way round in its neighbour.
        bool flip = area < 0;
        const Vector2& a = p0;
        const Vector2& b = flip ? p2 : p1;
        const Vector2& c = flip ? p1 : p2;
        float total = std::fabs(area);
        bool ownA = Owns(b, c), ownB = Owns(c, a), ownC = Owns(a, b);
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) {
                Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                float wa = Edge(b, c, p), wb = Edge(c, a, p), wc = Edge(a, b, p);
                if (!Inside(wa, ownA) || !Inside(wb, ownB) || !Inside(wc, ownC)) continue;
                wa /= total;
                wb /= total;
                wc /= total;
                image.Blend(x, y, flip ? shade(wa, wc, wb) : shade(wa, wb, wc));
            }
        }
    }

  private:
    // Twice the signed area of (a, b, p).
    static float Edge(Vector2 a, Vector2 b, Vector2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    }
    // Of the two directions of an edge, exactly one owns the pixel centres on it.
    static bool Owns(Vector2 from, Vector2 to) {
        float dy = to.y - from.y;
        return dy > 0 || (dy == 0 && to.x < from.x);
    }
    static bool Inside(float w, bool ownsEdge) { return w > 0 || (w == 0 && ownsEdge); }
};

}  // namespace engine
