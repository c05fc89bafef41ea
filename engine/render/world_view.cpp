/*
 * Projects world points into picture pixels and fills flat shapes there. The picture shapes reduce
 * to one another until only triangles remain: an outline becomes bands, a band a quad, a quad two
 * triangles, each clipped to the picture. World shapes are projected corner by corner and then
 * painted either flat or through the material's pixel program.
 */
#include "engine/render/world_view.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/triangle_painter.h"

namespace engine {

Vector2 WorldView::ToPicture(Vector3 world) const {
    Vector3 s = camera.WorldToScreenPoint(world);
    // Screen y grows upwards and picture y downwards: with a height of 600 and a scale of 2,
    // screen y 100 lands on picture y 1000.
    return {s.x * scale, (screenHeight - s.y) * scale};
}

bool WorldView::Behind(Vector3 world) const {
    return camera.WorldToScreenPoint(world).z <= camera.nearClipPlane;
}

void WorldView::Fill(Vector2 a, Vector2 b, Vector2 c, Color color) const {
    TrianglePainter::Paint(picture, a, b, c, clip(), [color](float, float, float) { return color; });
}

void WorldView::Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) const {
    // The split runs along the diagonal a to c, so the corners must go round the quad in order.
    Fill(a, b, c, color);
    Fill(a, c, d, color);
}

void WorldView::Segment(Vector2 a, Vector2 b, float width, Color color) const {
    float dx = b.x - a.x, dy = b.y - a.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // Written as a negation so that a NaN length is dropped along with a zero one, before the
    // division.
    if (!(length > 0)) return;
    // Half the width along the normal: from (0, 0) to (10, 0) with width 4 this is (0, 2), so the
    // band covers y from -2 to 2.
    float nx = -dy / length * width / 2, ny = dx / length * width / 2;
    Quad({a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}, color);
}

void WorldView::Outline(const std::vector<Vector2>& points, bool closed, Color color) const {
    for (size_t i = 0; i + 1 < points.size(); ++i)
        Segment(points[i], points[i + 1], 1.5f, color);
    // Two points need no closing band, as it would paint the same line again.
    if (closed && points.size() > 2) Segment(points.back(), points.front(), 1.5f, color);
}

void WorldView::FillWorld(Vector3 a, Vector3 b, Vector3 c, Color color, const Material* material) const {
    if (Behind(a) || Behind(b) || Behind(c)) return;
    const Vector2 pa = ToPicture(a), pb = ToPicture(b), pc = ToPicture(c);
    const Shader::PixelProgram* program = material ? material->pixelProgram() : nullptr;
    if (!program) {
        Fill(pa, pb, pc, color);
        return;
    }
    TrianglePainter::Paint(picture, pa, pb, pc, clip(), [&](float wa, float wb, float wc) {
        // The same three weights blend the picture corners and the world corners.
        const Vector2 at{pa.x * wa + pb.x * wb + pc.x * wc, pa.y * wa + pb.y * wb + pc.y * wc};
        return (*program)(*material, {PictureToViewport(picture, at), a * wa + b * wb + c * wc}, color);
    });
}

void WorldView::QuadWorld(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color,
                          const Material* material) const {
    FillWorld(a, b, c, color, material);
    FillWorld(a, c, d, color, material);
}

}  // namespace engine
