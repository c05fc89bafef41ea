/*
 * The pixel program asks InHole about each pixel's viewport place and clears the alpha of those
 * inside. InHole first tests the shape around the centre, then cuts the result by the edge
 * rectangle if that check is on.
 */
#include "framework/guide/guide_highlight_mask_shader.h"

#include <algorithm>
#include <cmath>

namespace Velorn {

namespace {

// The values must equal those of GuideHighlightMask::Shape, which arrive here as a plain integer.
enum ShapeCode { kNone = 0, kSquare = 1, kCircle = 2, kCircleSquare = 3 };

// Distances across go in viewport widths; `radio` turns a viewport height into widths.
bool InShape(int shape, float dx, float dy, float halfWidth, float halfHeight, float radio, float radium) {
    // Every shape is symmetric, so one quadrant is enough. With radio 0.5 a dy of 0.2 counts as
    // 0.1 widths.
    const float px = std::fabs(dx), py = std::fabs(dy) * radio;
    const float a = halfWidth, b = halfHeight * radio;
    switch (shape) {
        case kSquare:
            return px <= a && py <= b;
        case kCircle: {
            // The larger half size is the radius, so a wide target is covered from side to side,
            // though the corners of a square one stay dark.
            float r = std::max(a, b);
            return px * px + py * py <= r * r;
        }
        case kCircleSquare: {
            if (px > a || py > b) return false;
            // The clamp keeps the corner centres (a - r, b - r) from going negative.
            float r = std::clamp(radium, 0.0f, std::min(a, b));
            // Offsets from the corner's centre; only where both are positive does the arc decide.
            // With a 0.2, b 0.1 and r 0.05, the point (0.19, 0.09) gives 0.04 twice, and 0.0032
            // exceeds 0.0025, so it is outside.
            float qx = px - (a - r), qy = py - (b - r);
            return qx <= 0 || qy <= 0 || qx * qx + qy * qy <= r * r;
        }
        default:
            return false;
    }
}

}  // namespace

bool GuideHighlightMaskShader::InHole(const engine::Material& m, engine::Vector2 p) {
    bool in =
        InShape(m.GetInt("_Shape"), p.x - m.GetFloat("_CenterX"), p.y - m.GetFloat("_CenterY"),
                m.GetFloat("_Width"), m.GetFloat("_Height"), m.GetFloat("_Radio"), m.GetFloat("_Radium"));
    if (!in || m.GetFloat("_CheckEdge") <= 0) return in;
    engine::Vector4 edge = m.GetVector("_Edge");
    return p.x >= edge.x && p.y >= edge.y && p.x <= edge.z && p.y <= edge.w;
}

std::shared_ptr<engine::Shader> GuideHighlightMaskShader::Get() {
    if (auto known = engine::Shader::Find(Name)) return known;
    auto shader = std::make_shared<engine::Shader>(Name);
    shader->pixelProgram = [](const engine::Material& material, const engine::PixelPlace& at,
                              engine::Color painted) {
        if (InHole(material, at.viewport)) painted.a = 0;
        return painted;
    };
    engine::Shader::Register(shader);
    return shader;
}

}  // namespace Velorn
