/*
 * Turns the visible mesh renderers into one list of world-space triangles and fills them back to
 * front, so that nearer faces cover farther ones without a depth buffer. Collect gathers each face
 * with its unlit colour and depth; Paint sorts the whole list, across all renderers, and lights
 * each face as it fills it.
 */
#include "engine/render/mesh_painter.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/matrix4x4.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

// Light on a face the camera looks at squarely, on one it sees edge-on, and on the inside.
constexpr float kFacingLight = 1.0f;
constexpr float kEdgeOnLight = 0.6f;
constexpr float kInsideLight = 0.35f;

struct Face {
    Vector3 a, b, c;
    Color color;
    // Not owned. It outlives the material list copied in Collect, so the material must be kept
    // alive elsewhere until painting ends.
    const Material* material;
    float distance;
};

Color Lit(Color c, float light) {
    // Alpha is left as it is, so shading never changes how transparent a face is.
    return {c.r * light, c.g * light, c.b * light, c.a};
}

// The colour of a mesh's triangle: its vertices' colours, mixed.
Color VertexColour(const Mesh& mesh, int i0, int i1, int i2) {
    // A colour list of another length counts as none. Together with Collect's index check, this
    // keeps the lookups below in range.
    if (mesh.colors32.size() != mesh.vertices.size()) return Color::white();
    Color sum{0, 0, 0, 0};
    for (int i : {i0, i1, i2}) {
        Color c = mesh.colors32[static_cast<size_t>(i)].ToColor();
        sum = {sum.r + c.r / 3, sum.g + c.g / 3, sum.b + c.b / 3, sum.a + c.a / 3};
    }
    return sum;
}

float Light(const Camera& camera, const Face& f) {
    // The outward side of a face is the one its corners turn clockwise on.
    const Vector3 normal = Vector3::Cross(f.b - f.a, f.c - f.a).normalized();
    const Transform* eye = camera.transform();
    // Orthographic view rays are parallel, so one direction serves all faces; in perspective it is
    // taken from each face's centre to the eye.
    const Vector3 toEye = camera.orthographic
                              ? -eye->forward()
                              : (eye->position() - (f.a + f.b + f.c) * (1.0f / 3)).normalized();
    const float facing = Vector3::Dot(normal, toEye);
    if (facing <= 0) return kInsideLight;
    // Here facing is a cosine above 0 and up to 1. A face turned 60 degrees away has 0.5 and gets
    // 0.6 + 0.4 * 0.5 = 0.8.
    return kEdgeOnLight + (kFacingLight - kEdgeOnLight) * facing;
}

void Collect(const WorldView& view, const MeshRenderer& renderer, std::vector<Face>& faces) {
    const auto* filter = renderer.gameObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const Mesh& mesh = *filter->mesh;
    const Matrix4x4 toWorld = renderer.transform()->localToWorldMatrix();
    const std::vector<std::shared_ptr<Material>> materials = renderer.sharedMaterials();
    // Sub-meshes and materials pair up by index: with 3 sub-meshes and 2 materials the third is
    // not drawn, and surplus materials are ignored.
    const int subMeshes = std::min(mesh.subMeshCount(), static_cast<int>(materials.size()));
    for (int sub = 0; sub < subMeshes; ++sub) {
        const Material* material = materials[static_cast<size_t>(sub)].get();
        if (!material) continue;
        const std::vector<int> indices = mesh.GetTriangles(sub);
        // Leftover indices that do not fill a triangle are skipped, so 7 indices give 2 triangles.
        // Adding to i avoids the unsigned wrap that size() - 2 would have on an empty list.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const int i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
            if (std::min({i0, i1, i2}) < 0 || std::max({i0, i1, i2}) >= mesh.vertexCount()) continue;
            Face f{toWorld.MultiplyPoint3x4(mesh.vertices[static_cast<size_t>(i0)]),
                   toWorld.MultiplyPoint3x4(mesh.vertices[static_cast<size_t>(i1)]),
                   toWorld.MultiplyPoint3x4(mesh.vertices[static_cast<size_t>(i2)]),
                   material->color() * VertexColour(mesh, i0, i1, i2),
                   material,
                   0};
            // One depth stands for the whole face, measured at its centre.
            f.distance = view.camera.WorldToViewportPoint((f.a + f.b + f.c) * (1.0f / 3)).z;
            faces.push_back(f);
        }
    }
}

}  // namespace

void MeshPainter::Paint(const WorldView& view, const std::vector<MeshRenderer*>& meshes) {
    std::vector<Face> faces;
    for (const MeshRenderer* r : meshes) {
        if (r->isVisible() && view.camera.DrawsLayer(r->gameObject()->layer)) Collect(view, *r, faces);
    }
    // The stable sort keeps faces of equal depth in the order they were collected, so their
    // overlap does not depend on the sort's internals.
    std::stable_sort(faces.begin(), faces.end(),
                     [](const Face& x, const Face& y) { return x.distance > y.distance; });
    for (const Face& f : faces)
        view.FillWorld(f.a, f.b, f.c, Lit(f.color, Light(view.camera, f)), f.material);
}

}  // namespace engine
