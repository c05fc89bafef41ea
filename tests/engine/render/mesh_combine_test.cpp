/*
 * Checks how meshes are posed and joined into one, and how a renderer keeps its materials. The
 * first test ties localToWorldMatrix to TransformPoint, since matrices of that kind are what
 * CombineMeshes takes beside each mesh. The combining tests then follow vertices and triangle
 * indices into the result, once with a sub-mesh for each entry and once with all merged. The last
 * covers the material list, whose first place is also reachable as the single material.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/matrix4x4.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_meshes.h"
#include "support/world_fixture.h"

using namespace engine;
using testing_support::MakeQuadMesh;
using testing_support::WorldTest;

namespace {

class MeshCombineTest : public WorldTest {};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(MeshCombineTest, TheLocalToWorldMatrixCarriesPointsAsTheTransformDoes) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->localPosition({1, 2, 3});
    parent->transform()->localRotation(Quaternion::Euler(0, 90, 30));
    // Uneven scale above a rotated child skews the child's space, so a matrix put together from
    // one position, rotation and scale could not pass here; the parent's and child's matrices have
    // to be multiplied.
    parent->transform()->localScale({2, 1, 0.5f});
    GameObject* child = GameObject::Create("Child", parent);
    child->transform()->localPosition({-1, 0.5f, 4});
    child->transform()->localRotation(Quaternion::Euler(45, 0, 10));
    child->transform()->localScale({1, 3, 1});
    Matrix4x4 pose = child->transform()->localToWorldMatrix();
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0.3f, -2, 5)}) {
        SCOPED_TRACE(p.z);
        ExpectNear(pose.MultiplyPoint3x4(p), child->transform()->TransformPoint(p));
    }
}

TEST_F(MeshCombineTest, EachEntryBecomesASubMeshOfItsPosedVertices) {
    auto quad = MakeQuadMesh(2);
    Mesh combined;
    combined.CombineMeshes({{quad, Matrix4x4::TRS({10, 0, 0}, Quaternion::identity(), {1, 1, 1})},
                            {nullptr, Matrix4x4::identity()},
                            {quad, Matrix4x4::TRS({0, 0, 5}, Quaternion::identity(), {2, 2, 2})}},
                           false);
    ASSERT_EQ(combined.vertexCount(), 8);
    ExpectNear(combined.vertices[0], {9, -1, 0});
    // Vertex 6 is corner 2 of the second quad, as the first quad fills 0 to 3. That corner (1, 1,
    // 0) doubles to (2, 2, 0) and then moves by 5 in z.
    ExpectNear(combined.vertices[6], {2, 2, 5});
    ASSERT_EQ(combined.subMeshCount(), 2);
    EXPECT_EQ(combined.GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // Indices are shifted by the 4 vertices already placed, so 0, 1, 2 becomes 4, 5, 6. Without
    // the shift both sub-meshes would draw the first quad.
    EXPECT_EQ(combined.GetTriangles(1), (std::vector<int>{4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(combined.uv.size(), 8u);
    // Asking for a sub-mesh past the last one gives an empty list.
    EXPECT_TRUE(combined.GetTriangles(2).empty());
}

TEST_F(MeshCombineTest, MergedEntriesShareOneSubMesh) {
    auto quad = MakeQuadMesh();
    Mesh combined;
    combined.CombineMeshes({{quad, Matrix4x4::identity()}, {quad, Matrix4x4::identity()}}, true);
    EXPECT_EQ(combined.subMeshCount(), 1);
    EXPECT_EQ(combined.GetTriangles(0).size(), 12u);
}

TEST_F(MeshCombineTest, ARendererListsItsMaterialsFromTheFirst) {
    auto* renderer = GameObject::Create("Shape")->AddComponent<MeshRenderer>();
    EXPECT_TRUE(renderer->sharedMaterials().empty());
    auto a = std::make_shared<Material>("a"), b = std::make_shared<Material>("b");
    renderer->sharedMaterials({a, b});
    EXPECT_EQ(renderer->material, a);
    // Setting the single material replaces the first place only and keeps the list's length, so
    // {a, b} becomes {b, b}.
    renderer->material = b;
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{b, b}));
    renderer->sharedMaterials({});
    EXPECT_EQ(renderer->material, nullptr);
    EXPECT_TRUE(renderer->sharedMaterials().empty());
}

}  // namespace
