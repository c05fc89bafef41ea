/*
 * Checks ray casts and sphere overlaps against box colliders, mostly with rays along +y from the
 * origin. The fixture's helper makes a named box at a position, and the tests then disable, hide,
 * turn or destroy it and query again. Expected distances follow from the box's centre less half
 * its size along the ray. The overlap test also fixes the order of results, which depends on when
 * the colliders were last enabled.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "support/world_fixture.h"

using namespace engine;
using testing_support::WorldTest;

namespace {

class PhysicsRaycastTest : public WorldTest {
  protected:
    static BoxCollider* MakeBox(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->position(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
};

TEST_F(PhysicsRaycastTest, TheNearestBoxOnTheRayIsHitAtItsFace) {
    MakeBox("Far", {0, 10, 0});
    // A height of 2 round y = 5 puts the lower face at 4, which is both the distance and the
    // point's y.
    BoxCollider* near = MakeBox("Near", {0, 5, 0}, {1, 2, 1});
    MakeBox("Aside", {3, 2, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.transform()->gameObject()->name(), "Near");
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_NEAR(hit.point.y, 4, 1e-4f);
}

TEST_F(PhysicsRaycastTest, MissesAwayFromBehindInsideAndBeyondTheDistance) {
    MakeBox("Box", {0, 5, 0});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, hit));
    // This ray starts at the box's centre and reports no hit on the way out.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 1, 0}, hit));
    // A unit box at y = 5 begins at 4.5, between the two lengths tried.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit, 4.4f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit, 4.6f));
}

TEST_F(PhysicsRaycastTest, ADisabledOrInactiveColliderIsNotHit) {
    BoxCollider* box = MakeBox("Box", {0, 5, 0});
    RaycastHit hit;
    box->enabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
    box->enabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
    // Hit again without being rebuilt, which shows that the misses before came from the switches
    // and not from a lost collider.
    box->gameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
    Object::Destroy(box->gameObject());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
}

TEST_F(PhysicsRaycastTest, ABoxIsHitWhereItsPoseCarriesIt) {
    // A thin slab turned by 90 degrees about z lies across the x axis.
    BoxCollider* slab = MakeBox("Slab", {5, 0, 0}, {0.2f, 4, 1});
    // The turn swaps the slab's extents to 4 along x and 0.2 along y, so it spans x 3 to 7 and y
    // -0.1 to 0.1. Unturned it would reach y = 2 and stop the ray at 1.5.
    slab->transform()->rotation(Quaternion::Euler(0, 0, 90));
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 1.5f, 0}, {1, 0, 0}, hit));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 3, 1e-3f);
}

TEST_F(PhysicsRaycastTest, ABallFindsTheBoxesItTouchesInTheOrderTheyWereEnabled) {
    BoxCollider* later = MakeBox("Later", {3, 0, 0});
    BoxCollider* first = MakeBox("First", {0, 0, 3});
    // Turned by 45 degrees, the corner of this box reaches sqrt(0.5) from its centre along x.
    BoxCollider* turned = MakeBox("Turned", {-2.6f, 0, 0});
    turned->transform()->rotation(Quaternion::Euler(0, 45, 0));
    // Switching it off and on moves it from the front of the enabled order to the end, so it is
    // expected last although it was made first.
    later->enabled(false);
    later->enabled(true);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.5f), (std::vector<Collider*>{first, turned, later}))
        << "the faces at 2.5 touch";
    // The corner reaches x = -2.6 + 0.707 = -1.893, inside a radius of 1.9 but outside 1.8.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.4f), (std::vector<Collider*>{turned}))
        << "the turned corner stands at 1.89";
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.8f).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.9f), (std::vector<Collider*>{turned}));
    // A radius of zero still finds a box that contains the centre.
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 0), (std::vector<Collider*>{later})) << "a centre inside";
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 1).size(), 0u);
}

}  // namespace
