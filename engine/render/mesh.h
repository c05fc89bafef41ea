// Mesh: the shape of a scene object: vertices with colours and texture coordinates, and the
// triangles between them (three vertex indices each), in one or more sub-meshes that are drawn
// with a material each. An asset, shared by whoever holds it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/bounds.h"
#include "engine/core/math.h"
#include "engine/core/matrix4x4.h"

namespace engine {

class Mesh;

// One mesh to combine, with the pose that carries its vertices into the combined mesh.
struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 transform;
};

class Mesh : public Asset {
  public:
    // A range of `triangles` (in indices, a multiple of three).
    struct SubMesh {
        int indexStart = 0;
        int indexCount = 0;
    };

    Mesh() = default;
    explicit Mesh(std::string meshName) : Asset(std::move(meshName)) {}

    std::vector<Vector3> vertices;
    // One per vertex, or none (white).
    std::vector<Color32> colors32;
    // One per vertex, or none.
    std::vector<Vector2> uv;
    // Every sub-mesh's triangles, one after the other.
    std::vector<int> triangles;
    // None: one sub-mesh over all the triangles.
    std::vector<SubMesh> subMeshes;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    // The sub-mesh's vertex indices; empty for an index outside the mesh.
    std::vector<int> GetTriangles(int subMesh) const;
    void Clear();
    // The box around the vertices (an empty box at the origin without any).
    Bounds bounds() const;
    // Replaces this mesh's shape with the entries' shapes (all their triangles), each carried by its pose:
    // one sub-mesh per entry, or a single one when `mergeSubMeshes`. Entries without a mesh are left out.
    void CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes = true);
};

}  // namespace engine
