// WorldView: how one camera shows the world on a picture (the picture, the camera, picture pixels a
// screen pixel and the height in pixels of what the camera draws into), and the flat shapes the
// world painters fill through it. A world triangle drawn with a material goes through the
// material's pixel program, which is told where each of its pixels lies on the screen and in the
// world. A view lives for one painting of one camera.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/render/quad_painter.h"
#include "engine/render/rgba_image.h"

namespace engine {

class Camera;
class Material;

struct WorldView {
    RgbaImage& picture;
    const Camera& camera;
    float scale;
    float screenHeight;

    PixelRect clip() const { return {0, 0, picture.width(), picture.height()}; }
    // The picture point over a world point.
    Vector2 ToPicture(Vector3 world) const;
    // Whether the point lies on the camera's near plane or behind it (a perspective camera cannot
    // show it).
    bool Behind(Vector3 world) const;

    // Picture triangles, quads, bands `width` pixels wide and outlines, in one colour.
    void Fill(Vector2 a, Vector2 b, Vector2 c, Color color) const;
    void Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) const;
    void Segment(Vector2 a, Vector2 b, float width, Color color) const;
    void Outline(const std::vector<Vector2>& points, bool closed, Color color) const;

    // The world triangle a, b, c (the quad a, b, c, d) painted `color`, through `material`'s pixel
    // program when there is one; nothing of a triangle that reaches behind the camera.
    void FillWorld(Vector3 a, Vector3 b, Vector3 c, Color color, const Material* material) const;
    void QuadWorld(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, const Material* material) const;
};

}  // namespace engine
