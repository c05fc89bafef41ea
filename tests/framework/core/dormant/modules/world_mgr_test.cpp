/*
 * Builds small scenes and checks that the world manager singleton finds their root component and
 * hands out the camera and environment set on it. The second test covers a scene without a root.
 */
#include "framework/core/dormant/modules/world_mgr.h"

#include "engine/core/game_object.h"
#include "support/world_fixture.h"

using testing_support::WorldTest;
using Velorn::WorldMgr;
using Velorn::WorldRoot;

TEST_F(WorldTest, WorldMgrFindsTheScenesRootWithItsCameraAndEnvironment) {
    auto* scene = engine::GameObject::Create("Scene");
    auto* camera = engine::GameObject::Create("Camera", scene)->AddComponent<engine::Camera>();
    auto* environment = engine::GameObject::Create("Environment", scene);
    auto* root = engine::GameObject::Create("World", scene)->AddComponent<WorldRoot>();
    root->m_WorldCamera = camera;
    root->m_EnvironmentRoot = environment->transform();
    ASSERT_EQ(WorldMgr::S()->worldRoot(), root);
    EXPECT_EQ(WorldMgr::S()->worldRoot()->worldCamera(), camera);
    EXPECT_EQ(WorldMgr::S()->worldRoot()->environmentRoot(), environment->transform());
    EXPECT_EQ(WorldMgr::S()->gameObject()->GetPath(), "[Singleton]/Mgr");
}

TEST_F(WorldTest, WithoutAWorldRootTheErrorIsLoggedOnceAndTheRootStaysNone) {
    // This first request fails and the failure is remembered: a root added later is not picked up,
    // and the error is not logged a second time.
    EXPECT_EQ(WorldMgr::S()->worldRoot(), nullptr);
    engine::GameObject::Create("Late")->AddComponent<WorldRoot>();
    EXPECT_EQ(WorldMgr::S()->worldRoot(), nullptr);
    EXPECT_EQ(log().Count("Failed to Find WorldRoot!"), 1u);
}
