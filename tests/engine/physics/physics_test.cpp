/*
 * Builds small scenes of box colliders, bodies and a camera, then checks what physics queries and
 * steps report about them. The ray tests place boxes along +z at positions whose faces fall on
 * round numbers, so that a hit's distance, point and normal can be worked out by hand. Other tests
 * narrow the casts by layer mask, trigger setting and active state, turn screen points into rays,
 * and step the world to watch a body move. Layer names are registered before a mask is built from
 * them, because masks look layers up by name.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "support/world_fixture.h"

using namespace engine;
using testing_support::WorldTest;

namespace {

BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform()->position(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(WorldTest, ARayHitsTheNearestBoxOnItsFrontFace) {
    Box("far", {0, 0, 10}, {2, 2, 2});
    // Two units deep and centred at z = 4, this box spans z 3 to 5, so the ray from z = 0 enters
    // at distance 3 with the normal facing back at it. The farther box is created first, so
    // creation order can't produce the right answer by chance.
    BoxCollider* near = Box("near", {0, 0, 4}, {2, 2, 2});
    Box("aside", {5, 0, 2}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.5f, 0.5f, 0}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.transform(), near->transform());
    EXPECT_NEAR(hit.distance, 3, 1e-4f);
    ExpectNear(hit.point, {0.5f, 0.5f, 3});
    ExpectNear(hit.normal, {0, 0, -1});
    // The list runs by distance, not by creation, and leaves out the box at x 4 to 6, which the
    // ray at x = 0.5 passes.
    const auto all = Physics::RaycastAll(Ray({0.5f, 0.5f, 0}, Vector3::forward()));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->name(), "near");
    EXPECT_EQ(all[1].collider->name(), "far");
}

TEST_F(WorldTest, ARayStopsAtItsLengthAndMissesBesideTheBox) {
    Box("box", {0, 0, 4}, {2, 2, 2});
    RaycastHit hit;
    // The front face stands at z = 3 and the side at x = 1, so 2.99 falls just short, 3.01 just
    // reaches, and a ray at x = 1.01 slips past.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 2.99f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 3.01f));
    EXPECT_FALSE(Physics::Raycast({1.01f, 0, 0}, Vector3::forward(), hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 6}, Vector3::forward(), hit)) << "the box lies behind the ray";
    EXPECT_FALSE(Physics::Raycast({0, 0, 4}, Vector3::forward(), hit)) << "a ray from inside the box";
}

TEST_F(WorldTest, AScaledAndTurnedBoxIsHitWhereItLies) {
    BoxCollider* box = Box("box", {0, 0, 5}, {1, 1, 1});
    // The centre is in local units: scale 2 takes (1, 0, 0) to (2, 0, 0), and the turn takes that
    // to (0, 2, 0). The box then lies round (0, 2, 5) with sides of 2, its front face at z = 4.
    box->center = {1, 0, 0};
    box->transform()->localScale({2, 2, 2});
    box->transform()->localEulerAngles({0, 0, 90});  // the centre turns from +x to +y
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 2, 0}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({2, 0, 0}, Vector3::forward(), hit));
}

TEST_F(WorldTest, CastsSkipOtherLayersDisabledAndInactiveCollidersAndTriggersWhenAsked) {
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Ground"));
    // Along the ray stand hidden at 2, off at 4, trigger at 6 and ground at 8. A cast that wrongly
    // counts a nearer one returns it instead of the expected collider.
    BoxCollider* onGround = Box("ground", {0, 0, 8}, {2, 2, 2}, 8);
    BoxCollider* trigger = Box("trigger", {0, 0, 6}, {2, 2, 2});
    trigger->isTrigger = true;
    Box("off", {0, 0, 4}, {2, 2, 2})->enabled(false);
    Box("hidden", {0, 0, 2}, {1, 1, 1})->gameObject()->SetActive(false);
    RaycastHit hit;
    const Ray ray({0, 0, 0}, Vector3::forward());
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, trigger);
    ASSERT_TRUE(
        Physics::Raycast(ray, hit, 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, onGround);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, LayerMask::GetMask({"Ground"})));
    EXPECT_EQ(hit.collider, onGround);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 100, ~LayerMask::GetMask({"Ground", "Default"})));
    // The next cast follows with no world step between, so destruction must take effect for
    // queries at once.
    Object::Destroy(trigger->gameObject());
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, onGround) << "a destroyed collider is never hit";
}

TEST_F(WorldTest, LayerNamesAreTheEnginesOwnAndThoseTheGameGives) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Board"), -1);
    // A name without a layer adds no bit to the mask; its -1 must not be used as a shift.
    EXPECT_EQ(LayerMask::GetMask({"UI", "Board"}), 1 << 5);
    EXPECT_FALSE(LayerMask::SetLayerName(5, "Board")) << "the engine's own layers keep their names";
    EXPECT_TRUE(LayerMask::SetLayerName(12, "Board"));
    EXPECT_FALSE(LayerMask::SetLayerName(13, "Board")) << "one name, one layer";
    EXPECT_FALSE(LayerMask::SetLayerName(12, "Table")) << "one layer, one name";
    EXPECT_EQ(LayerMask::LayerToName(12), "Board");
    EXPECT_EQ(LayerMask::LayerToName(12), "Board");
    EXPECT_EQ(LayerMask::GetMask({"UI", "Board"}), (1 << 5) | (1 << 12));
}

TEST_F(WorldTest, CameraRaysStartOnTheNearPlaneAndPassThroughThePoint) {
    GameObject* go = GameObject::Create("camera");
    go->transform()->position({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    // Its half size is only 0.1, so a ray that strays from the projected point misses it.
    Box("target", {3, 2, 0}, {0.2f, 0.2f, 0.2f});
    const Vector3 screen = camera->WorldToScreenPoint({3, 2, 0});
    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->nearClipPlane, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->name(), "target");
    camera->orthographic = true;
    const Ray straight = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(straight.direction, Vector3::forward());
}

TEST_F(WorldTest, AFreeBodyFallsAndFliesByItsVelocityAKinematicOneStays) {
    GameObject* go = GameObject::Create("block");
    auto* body = go->AddComponent<Rigidbody>();
    GameObject* still = GameObject::Create("still");
    still->AddComponent<Rigidbody>()->isKinematic = true;
    // Gravity leaves about 10 - 9.81 = 0.19 of the upward speed after one second, hence the bound
    // of 0.5 below.
    body->AddForce({0, 10, 0}, ForceMode::VelocityChange);
    body->AddTorque({0, 0, 3}, ForceMode::VelocityChange);
    StepSeconds(1.0f);
    // Up at 10 a second, slowed by gravity: about 10 - 9.81 / 2 after one second.
    EXPECT_NEAR(go->transform()->position().y, 10 - 9.81f / 2, 0.3f);
    EXPECT_LT(body->velocity.y, 0.5f);
    EXPECT_NE(go->transform()->rotation(), Quaternion::identity());
    // A second of gravity would have dropped it by about 4.9 units.
    EXPECT_EQ(still->transform()->position(), Vector3::zero());
}

}  // namespace
