/*
 * Chooses between painting a graphic directly and painting it through its modified mesh. The
 * direct way hands it to the painter for its type. The mesh way first runs that same painter into
 * a private buffer with a plain context, then draws the mesh's triangles with the buffer as their
 * texture. Tint and clip of the real context are applied in that second step.
 */
#include "engine/render/graphic_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/image_painter.h"
#include "engine/render/text_painter.h"
#include "engine/render/triangle_painter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// The largest side of a graphic's own picture, in picture pixels: a graphic scaled far beyond the
// screen draws its mesh from a coarser picture rather than from a buffer of gigabytes.
constexpr float kMaxBufferSide = 4096;

// The colour of a plainly painted picture (blended over clear, so its colours are premultiplied)
// at texture coordinates (u, v), straight alpha; clear outside the picture.
Color SamplePlain(const RgbaImage& picture, float u, float v) {
    // The taps are summed as premultiplied colours, so clear pixels do not darken an edge, and the
    // alpha is divided out at the end. Half-covered white, stored as 0.5 in all four channels,
    // comes back as white with alpha 0.5.
    float r = 0, g = 0, b = 0, a = 0;
    BilinearTaps(
        u * static_cast<float>(picture.width()), (1 - v) * static_cast<float>(picture.height()),
        [&](int x, int y, float w) {
            Color c =
                picture.At(std::clamp(x, 0, picture.width() - 1), std::clamp(y, 0, picture.height() - 1))
                    .ToColor();
            r += c.r * w;
            g += c.g * w;
            b += c.b * w;
            a += c.a * w;
        });
    if (a <= 0) return Color::clear();
    return {r / a, g / a, b / a, a};
}

}  // namespace

void GraphicPainter::Paint(const Graphic& graphic, const PaintContext& context) {
    if (!context.plain && graphic.HasMeshModifier())
        PaintMesh(graphic, context);
    else
        PaintOwn(graphic, context);
}

void GraphicPainter::PaintOwn(const Graphic& graphic, const PaintContext& context) {
    // A graphic of another type matches no branch and paints nothing.
    if (auto* image = dynamic_cast<const Image*>(&graphic))
        ImagePainter::Paint(*image, context);
    else if (auto* raw = dynamic_cast<const RawImage*>(&graphic))
        ImagePainter::Paint(*raw, context);
    else if (auto* text = dynamic_cast<const Text*>(&graphic))
        TextPainter::Paint(*text, context);
}

void GraphicPainter::PaintMesh(const Graphic& graphic, const PaintContext& context) {
    RectTransform* rt = graphic.rectTransform();
    if (!rt) return;
    VertexHelper mesh;
    graphic.BuildMesh(mesh);
    if (mesh.currentIndexCount() == 0) return;

    Rect r = rt->rect();
    // The buffer takes the scale at which the graphic is shown, up to the size limit. A rectangle
    // 1000 wide shown at scale 8 would need 8000 pixels; its scale is lowered to 4.096, which
    // gives 4096. The lower bound on the width avoids a division by zero.
    float sx = std::min(context.toPicture.ScaleX(), kMaxBufferSide / std::max(r.width, 1e-3f));
    float sy = std::min(context.toPicture.ScaleY(), kMaxBufferSide / std::max(r.height, 1e-3f));
    int w = static_cast<int>(std::ceil(r.width * sx));
    int h = static_cast<int>(std::ceil(r.height * sy));
    if (w <= 0 || h <= 0) return;
    RgbaImage own(w, h, {0, 0, 0, 0});
    // The rectangle onto the buffer, rows from the top.
    PaintContext plain{own, Affine2{sx, 0, 0, -sy, -r.x * sx, r.yMax() * sy}, {0, 0, w, h}, 1, true};
    PaintOwn(graphic, plain);

    const std::vector<UIVertex>& vertices = mesh.vertices();
    const std::vector<int>& indices = mesh.indices();
    // Three indices make a triangle, and an incomplete group at the end is ignored: 7 indices draw
    // two triangles.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const UIVertex& v0 = vertices[static_cast<size_t>(indices[t])];
        const UIVertex& v1 = vertices[static_cast<size_t>(indices[t + 1])];
        const UIVertex& v2 = vertices[static_cast<size_t>(indices[t + 2])];
        Color c0 = v0.color.ToColor(), c1 = v1.color.ToColor(), c2 = v2.color.ToColor();
        TrianglePainter::Paint(
            context.image, context.toPicture.Map(v0.position), context.toPicture.Map(v1.position),
            context.toPicture.Map(v2.position), context.clip, [&](float w0, float w1, float w2) {
                // The weights say how near the pixel is to each corner; texture coordinates and
                // vertex colour are blended with the same weights.
                float u = v0.uv0.x * w0 + v1.uv0.x * w1 + v2.uv0.x * w2;
                float v = v0.uv0.y * w0 + v1.uv0.y * w1 + v2.uv0.y * w2;
                Color vertex{c0.r * w0 + c1.r * w1 + c2.r * w2, c0.g * w0 + c1.g * w1 + c2.g * w2,
                             c0.b * w0 + c1.b * w1 + c2.b * w2, c0.a * w0 + c1.a * w1 + c2.a * w2};
                Color tint = context.Tint(vertex, graphic.material.get());
                Color s = SamplePlain(own, u, v);
                return s * tint;
            });
    }
}

}  // namespace engine
