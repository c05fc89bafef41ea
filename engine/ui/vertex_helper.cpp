/*
 * Collects vertices and the index triples that join them. Vertices must be added before a triangle
 * names them. As AddTriangle admits only existing indices and Clear empties both lists together,
 * every stored index stays valid, which GetUIVertexStream relies on when it reads without a check.
 */
#include "engine/ui/vertex_helper.h"

namespace engine {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

void VertexHelper::AddVert(const UIVertex& vertex) {
    vertices_.push_back(vertex);
}

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
    int n = currentVertCount();
    for (int i : {idx0, idx1, idx2}) {
        // Returns before anything is stored, so indices_ always holds whole triples.
        if (i < 0 || i >= n) return;
    }
    indices_.insert(indices_.end(), {idx0, idx1, idx2});
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    // Indices count from the vertices already present: after four, a quad adds (4, 5, 6) and (6,
    // 7, 4).
    int start = currentVertCount();
    for (const UIVertex& v : quad)
        AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // Leftover vertices are ignored: of 8, the first 6 are used.
    size_t whole = stream.size() - stream.size() % 3;
    for (size_t i = 0; i < whole; i += 3) {
        int start = currentVertCount();
        AddVert(stream[i]);
        AddVert(stream[i + 1]);
        AddVert(stream[i + 2]);
        AddTriangle(start, start + 1, start + 2);
    }
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    vertex = i >= 0 && i < currentVertCount() ? vertices_[static_cast<size_t>(i)] : UIVertex::simpleVert();
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    if (i >= 0 && i < currentVertCount()) vertices_[static_cast<size_t>(i)] = vertex;
}

// Shared vertices are repeated, so a quad's four become six.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int i : indices_)
        stream.push_back(vertices_[static_cast<size_t>(i)]);
}

}  // namespace engine
