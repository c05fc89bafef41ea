// Meshes for tests: a cube of 24 vertices and 12 triangles (four corners per face, so that each
// face has its own texture coordinates) and a flat quad, both centred on the origin.
#pragma once
#include <memory>

#include "engine/render/mesh.h"

namespace testing_support {

inline std::shared_ptr<engine::Mesh> MakeCubeMesh(float size = 1) {
    auto mesh = std::make_shared<engine::Mesh>("Cube");
    float h = size / 2;
    // Each face: its normal axis and two axes spanning it.
    const engine::Vector3 faces[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
    for (const auto& face : faces) {
        int base = mesh->vertexCount();
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            mesh->vertices.push_back((face[0] + face[1] * c[0] + face[2] * c[1]) * h);
            mesh->uv.push_back({(c[0] + 1) / 2, (c[1] + 1) / 2});
        }
        for (int i : {0, 1, 2, 0, 2, 3})
            mesh->triangles.push_back(base + i);
    }
    return mesh;
}

// A square in the x-y plane, two triangles.
inline std::shared_ptr<engine::Mesh> MakeQuadMesh(float size = 1) {
    auto mesh = std::make_shared<engine::Mesh>("Quad");
    float h = size / 2;
    mesh->vertices = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

}  // namespace testing_support
