/*
 * Cuts a cube with planes and checks how many pieces come out, what they take over and whether the
 * source object survives. The fixture's cube is one unit wide, stretched to two and placed at x =
 * 10, so it spans 9 to 11 in the world, where the planes are given too. A real cut returns new
 * objects and destroys the source; otherwise Split returns an empty list and leaves the source
 * alone.
 */
#include "engine/anim/mesh_splitter.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_meshes.h"
#include "support/world_fixture.h"

using namespace engine;
using testing_support::MakeCubeMesh;
using testing_support::WorldTest;

namespace {

class MeshSplitterTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        parent = GameObject::Create("Row");
        sushi = GameObject::Create("Sushi", parent);
        sushi->transform()->localPosition({10, 0, 0});
        // With a scale of 2, one local unit is two world units along x, so mixing up the two
        // spaces would show in the ranges and collider sizes.
        sushi->transform()->localScale({2, 1, 1});
        sushi->AddComponent<MeshFilter>()->mesh = MakeCubeMesh();
        sushi->AddComponent<MeshRenderer>()->material = material;
        sushi->AddComponent<BoxCollider>();
        splitter = sushi->AddComponent<MeshSplitter>();
    }

    // The x range of a piece's vertices in the world.
    static std::pair<float, float> WorldXRange(GameObject* piece) {
        const Mesh& mesh = *piece->GetComponent<MeshFilter>()->mesh;
        // Both start beyond any vertex used here, so the first vertex replaces them; a mesh
        // without vertices would give back 1e9 and -1e9.
        float lo = 1e9f, hi = -1e9f;
        for (Vector3 v : mesh.vertices) {
            float x = piece->transform()->TransformPoint(v).x;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        return {lo, hi};
    }

    GameObject* parent = nullptr;
    GameObject* sushi = nullptr;
    MeshSplitter* splitter = nullptr;
    std::shared_ptr<Material> material = std::make_shared<Material>("Rice");
};

TEST_F(MeshSplitterTest, APlaneThroughTheMeshMakesTwoPiecesThatReplaceIt) {
    std::shared_ptr<Mesh> original = sushi->GetComponent<MeshFilter>()->mesh;
    // World x = 10.5 is local (10.5 - 10) / 2 = 0.25, inside the cube's -0.5 to 0.5. The piece on
    // the side the normal points to comes first in the list.
    std::vector<GameObject*> pieces = splitter->Split({Plane({1, 0, 0}, {10.5f, 0, 0})});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(sushi->IsDestroyed());
    // The pointer taken before the split keeps the mesh alive after its object is destroyed. Four
    // vertices for each of six faces make 24.
    EXPECT_EQ(original->vertexCount(), 24);  // the shared mesh is left as it was
    auto [aLo, aHi] = WorldXRange(pieces[0]);
    auto [bLo, bHi] = WorldXRange(pieces[1]);
    EXPECT_NEAR(aLo, 10.5f, 1e-4f);
    EXPECT_NEAR(aHi, 11, 1e-4f);
    EXPECT_NEAR(bLo, 9, 1e-4f);
    EXPECT_NEAR(bHi, 10.5f, 1e-4f);
    for (GameObject* piece : pieces) {
        EXPECT_EQ(piece->parent(), parent);
        EXPECT_EQ(piece->name(), "Sushi");
        EXPECT_EQ(piece->GetComponent<MeshRenderer>()->material, material);
        EXPECT_NE(piece->GetComponent<MeshSplitter>(), nullptr);
        const Mesh& mesh = *piece->GetComponent<MeshFilter>()->mesh;
        // Vertices made along the cut need texture coordinates as well, so the two arrays must
        // stay equally long.
        EXPECT_EQ(mesh.uv.size(), mesh.vertices.size());
        // The collider hugs the piece: in local units a quarter of the cube's width for the small one.
        EXPECT_NEAR(piece->GetComponent<BoxCollider>()->size.y, 1, 1e-4f);
    }
    // World widths of 0.5 and 1.5, divided by the scale of 2.
    EXPECT_NEAR(pieces[0]->GetComponent<BoxCollider>()->size.x, 0.25f, 1e-4f);
    EXPECT_NEAR(pieces[1]->GetComponent<BoxCollider>()->size.x, 0.75f, 1e-4f);
}

TEST_F(MeshSplitterTest, APlaneBesideTheMeshChangesNothing) {
    // All of the cube lies on one side of each plane. The source survives the first call, so the
    // same splitter can be used again.
    EXPECT_TRUE(splitter->Split({Plane({1, 0, 0}, {20, 0, 0})}).empty());
    EXPECT_TRUE(splitter->Split({Plane({1, 0, 0}, {11, 0, 0})}).empty());  // touching a face only
    EXPECT_FALSE(sushi->IsDestroyed());
}

TEST_F(MeshSplitterTest, EachPlaneCutsEveryPieceItCrosses) {
    // The first plane makes two halves, the second at y = 0.25 crosses both and makes four, and
    // the third at y = 5 is above the cube's top and adds none.
    std::vector<GameObject*> pieces = splitter->Split(
        {Plane({1, 0, 0}, {10, 0, 0}), Plane({0, 1, 0}, {0, 0.25f, 0}), Plane({0, 1, 0}, {0, 5, 0})});
    EXPECT_EQ(pieces.size(), 4u);
}

TEST_F(MeshSplitterTest, AnObjectWithoutAMeshIsNotSplit) {
    // A missing mesh gives the same answer as a plane that misses: an empty list and an untouched
    // source.
    sushi->GetComponent<MeshFilter>()->mesh = nullptr;
    EXPECT_TRUE(splitter->Split({Plane({1, 0, 0}, {10, 0, 0})}).empty());
    EXPECT_FALSE(sushi->IsDestroyed());
}

}  // namespace
