// VertexHelper: the mesh of a user-interface graphic while it is being built: vertices and the
// triangles between them. A graphic fills it, then every mesh effect on its object may change it
// before the canvas draws it. A value owned by whoever builds the mesh.
#pragma once
#include <vector>

#include "engine/ui/ui_vertex.h"

namespace engine {

class VertexHelper {
  public:
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    // Three vertex indices per triangle.
    const std::vector<int>& indices() const { return indices_; }

    void Clear();
    void AddVert(Vector3 position, Color32 color, Vector2 uv0);
    void AddVert(const UIVertex& vertex);
    // Indices outside the vertices added so far are refused (the triangle is not added).
    void AddTriangle(int idx0, int idx1, int idx2);
    // Four vertices and the two triangles (0, 1, 2) and (2, 3, 0) between them.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // Vertices three by three, each three a triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    // Reads and writes one vertex; an index out of range reads a simple vertex and writes nothing.
    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);
    // The triangles as a stream: three vertices per triangle, in triangle order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

  private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
