/*
 * Treats sub-meshes as ranges over one shared index list. CombineMeshes appends each part's
 * vertices and shifted indices to a scratch mesh, then moves the result in; GetTriangles cuts one
 * range back out.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    colors32.clear();
    uv.clear();
    triangles.clear();
    subMeshes.clear();
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    if (subMeshes.empty()) return subMesh == 0 ? triangles : std::vector<int>();
    if (subMesh < 0 || subMesh >= static_cast<int>(subMeshes.size())) return {};
    const SubMesh& range = subMeshes[static_cast<size_t>(subMesh)];
    // Both ends are held inside the list, so a range that reaches too far gives fewer indices and
    // not an invalid iterator. With 12 indices, a range of 6 from 9 yields the last 3.
    int start = std::clamp(range.indexStart, 0, static_cast<int>(triangles.size()));
    int end = std::clamp(range.indexStart + range.indexCount, start, static_cast<int>(triangles.size()));
    return {triangles.begin() + start, triangles.begin() + end};
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Grown from the first vertex, since a default box would pull the origin into the result.
    Bounds box(vertices.front(), Vector3());
    for (const Vector3& v : vertices)
        box.Encapsulate(v);
    return box;
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes) {
    // Built apart because this mesh may itself be one of the parts and must stay unchanged while
    // it is read.
    Mesh result;
    // Colours and texture coordinates are kept only when every part has them.
    bool allColours = true, allUv = true;
    for (const CombineInstance& part : combine) {
        if (!part.mesh) continue;
        allColours = allColours && part.mesh->colors32.size() == part.mesh->vertices.size();
        allUv = allUv && part.mesh->uv.size() == part.mesh->vertices.size();
    }
    for (const CombineInstance& part : combine) {
        if (!part.mesh) continue;
        const Mesh& source = *part.mesh;
        // Taken before the part's vertices are added: after a first part of 4 vertices, index 2 of
        // the second becomes 6.
        int base = result.vertexCount();
        for (const Vector3& v : source.vertices)
            result.vertices.push_back(part.transform.MultiplyPoint3x4(v));
        if (allColours)
            result.colors32.insert(result.colors32.end(), source.colors32.begin(), source.colors32.end());
        if (allUv) result.uv.insert(result.uv.end(), source.uv.begin(), source.uv.end());
        SubMesh range{static_cast<int>(result.triangles.size()), static_cast<int>(source.triangles.size())};
        for (int index : source.triangles)
            result.triangles.push_back(base + index);
        // When merging, the list stays empty, which counts as one sub-mesh over everything.
        if (!mergeSubMeshes) result.subMeshes.push_back(range);
    }
    vertices = std::move(result.vertices);
    colors32 = std::move(result.colors32);
    uv = std::move(result.uv);
    triangles = std::move(result.triangles);
    subMeshes = std::move(result.subMeshes);
}

}  // namespace engine
