// The scene shortcuts the game's helpers take from the framework, the resting-bodies check, and
// where a scene point shows on a canvas.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_builders.h"
#include "game/shell/extensions/game_extensions.h"
#include "game/shell/dormant/extensions/pos_tools.h"
#include "game/shell/dormant/extensions/scene_extensions.h"
#include "support/world_fixture.h"

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using namespace Halvane::Game;

namespace {

using SceneQueriesTest = testing_support::WorldTest;

// The calls run in the order true, then false, so only the untagged body ends up released. The
// tagged one keeps its kinematic state through the second call.
TEST_F(SceneQueriesTest, KinematicSwitchesSpareBodiesTaggedToStayKinematicInBothHelpers) {
    GameObject* root = GameObject::Create("Root");
    auto* plain = root->AddComponent<Rigidbody>();
    GameObject* stay = GameObject::Create("Stay", root);
    stay->tag = "StayKinematic";
    auto* pinned = stay->AddComponent<Rigidbody>();
    GameExtensions::SetRigidBodiesKinematic(root, true);
    SceneExtensions::SetRigidBodiesKinematic(root, false);
    EXPECT_FALSE(plain->isKinematic);
    EXPECT_TRUE(pinned->isKinematic);
    // The tag exempts a body from the kinematic switch only; drag is set on it as well.
    SceneExtensions::SetRigidBodiesDrag(root, 2);
    EXPECT_FLOAT_EQ(pinned->drag, 2);
}

TEST_F(SceneQueriesTest, BodiesAreQuietUpToHalfAUnitASecondOnEveryAxis) {
    GameObject* root = GameObject::Create("Root");
    EXPECT_TRUE(SceneExtensions::IsAllRigidBodyQuiet(root)) << "no bodies";
    // Each axis is compared on its own, and exactly 0.5 still passes. The length of this velocity
    // is about 0.87, so a check of the total speed would fail here.
    root->AddComponent<Rigidbody>()->velocity = {0.5f, -0.5f, 0.5f};
    auto* child = GameObject::Create("Child", root)->AddComponent<Rigidbody>();
    EXPECT_TRUE(SceneExtensions::IsAllRigidBodyQuiet(root));
    // The sign is ignored, and one axis of one child is enough to make the whole tree not quiet.
    child->velocity = {0, 0, -0.51f};
    EXPECT_FALSE(SceneExtensions::IsAllRigidBodyQuiet(root));
}

TEST_F(SceneQueriesTest, AWorldPointShowsOnAScreenCanvasWhereTheMainCameraShowsIt) {
    engine::Canvas* canvas = ui_test::MakeCanvas();
    EXPECT_EQ(PosTools::S()->ConvertWorldToUIPos({1, 2, 3}, canvas), (engine::Vector2{0, 0}))
        << "no main camera";
    GameObject* eye = GameObject::Create("Camera");
    // The converter finds the camera through this tag; without such a camera it returned zero
    // above.
    eye->tag = engine::Camera::kMainCameraTag;
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    eye->transform()->position({0, 0, -10});
    const Vector3 world{1, 2, 0};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    const engine::Vector2 local = PosTools::S()->ConvertWorldToUIPos(world, canvas);
    const engine::Rect area = engine::AsRectTransform(canvas->gameObject())->rect();
    // Screen points count from the lower left corner, canvas points from the pivot. Adding the
    // rectangle's corner converts one to the other: with a corner at x = -100, screen x 100 is
    // local 0.
    EXPECT_NEAR(local.x, screen.x + area.x, 1e-3f);
    EXPECT_NEAR(local.y, screen.y + area.y, 1e-3f);
    // Zero is also the answer without a camera, so this rules out that fallback.
    EXPECT_NE(local, (engine::Vector2{0, 0}));
}

}  // namespace
