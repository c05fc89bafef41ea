// Mesh: the shape of a scene object: vertices with colours and texture coordinates, and the
// triangles between them (three vertex indices each). An asset, shared by whoever holds it.
#pragma once
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/bounds.h"
#include "engine/core/math.h"

namespace engine {

class Mesh : public Asset {
  public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : Asset(std::move(meshName)) {}

    std::vector<Vector3> vertices;
    // One per vertex, or none (white).
    std::vector<Color32> colors32;
    // One per vertex, or none.
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    void Clear();
    // The box around the vertices (an empty box at the origin without any).
    Bounds bounds() const;
};

}  // namespace engine
