#include "engine/render/mesh.h"

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    colors32.clear();
    uv.clear();
    triangles.clear();
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    Bounds box(vertices.front(), Vector3());
    for (const Vector3& v : vertices)
        box.Encapsulate(v);
    return box;
}

}  // namespace engine
